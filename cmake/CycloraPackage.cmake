# "cpack -G DEB" in the build folder makes cyclora_<version>_<arch>.deb of the installed layout;
# its dependencies come from the shared libraries the binaries link (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME cyclora)
set(CPACK_PACKAGE_VENDOR Wexlo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythm calculator with charts and forecasts")
set(CPACK_PACKAGE_DESCRIPTION
"Cyclora draws the biorhythms of the people kept in its names database over
32 days around a chosen date: four primary rhythms, three secondary and three
I-Ching rhythms. It describes any day in words, searches for the first sunny,
rainy, critical or stressful days and writes them as an HTML forecast or a
calendar file, and prints, saves or copies the chart.
.
cyclora-cli gives the same numbers in a terminal or a script.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Wexlo <${CYCLORA_SUPPORT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, which dpkg-shlibdeps cannot see: Qt's platform plugin, and chmlib on the
# first help file read.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libchm1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)

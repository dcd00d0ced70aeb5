# Where "cmake --install" puts things. Installed (the default, and the .deb): the binaries in
# bin/, the files the program ships in share/cyclora/, desktop files in their usual places; the
# program then keeps the user's files in $XDG_DATA_HOME/cyclora. Portable (CYCLORA_PORTABLE):
# one folder holding the binaries and their data, written in place.
include(GNUInstallDirs)
if(CYCLORA_PORTABLE)
  set(CYCLORA_INSTALL_BINDIR .)
  set(CYCLORA_INSTALL_SHIPPEDDIR .)
else()
  set(CYCLORA_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(CYCLORA_INSTALL_SHIPPEDDIR ${CMAKE_INSTALL_DATADIR}/cyclora)
endif()

# The programs' own modules (shared objects loaded when first needed, platform/program_module.h):
# beside the programs in a portable install, in lib/cyclora/modules/ otherwise (a folder right
# under lib/ would have the package run ldconfig for it). An installed program finds a module by
# its path from the program's folder, which cyclora_module_path_from_bin gives (the package moves
# the prefix); a portable one looks beside itself only, and gets an empty path.
if(CYCLORA_PORTABLE)
  set(CYCLORA_INSTALL_MODULEDIR ${CYCLORA_INSTALL_BINDIR})
else()
  set(CYCLORA_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/cyclora/modules)
endif()
function(cyclora_module_path_from_bin out file)
  set(path "")
  if(NOT CYCLORA_PORTABLE)
    file(RELATIVE_PATH path ${CMAKE_INSTALL_FULL_BINDIR}
      ${CMAKE_INSTALL_PREFIX}/${CYCLORA_INSTALL_MODULEDIR}/${file})
  endif()
  set(${out} ${path} PARENT_SCOPE)
endfunction()

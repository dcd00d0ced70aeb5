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

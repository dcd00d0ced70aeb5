# One place for the language level, warnings and Qt defines; every target links cyclora_options.
add_library(cyclora_options INTERFACE)
target_compile_features(cyclora_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(cyclora_options INTERFACE
  -Wall -Wextra -Wpedantic
  -Wold-style-cast -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow
  # clang's -Wconversion takes in sign changes, which gcc's leaves out: the same warnings on both.
  $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
target_compile_definitions(cyclora_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_KEYWORDS)
if(CYCLORA_FUZZ)
  # -O1 as libFuzzer advises: unoptimised, every inline Qt accessor carries its own coverage
  # callbacks, and the database fuzzer ran at a seventh of the speed.
  target_compile_options(cyclora_options INTERFACE
    -O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(cyclora_options INTERFACE -fsanitize=address,undefined)
endif()

# Hardened binaries, as Debian builds its own: position-independent executables, stack
# protection, checked buffer functions and read-only relocations. The build folder is mapped out
# of the binaries, so two builds of one commit are byte-identical wherever they run. (The fuzzers
# keep ASan's own checks instead.)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
target_compile_options(cyclora_options INTERFACE
  -fstack-protector-strong
  -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
  -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
if(NOT CYCLORA_FUZZ)
  # Only optimised code can be checked; a Debug build would warn instead.
  target_compile_options(cyclora_options INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
endif()
target_link_options(cyclora_options INTERFACE LINKER:-z,relro,-z,now)

# The dynamic loader looks up every symbol of every library (all of them, at start, with -z now)
# in the program's libraries in the order they are listed. The C library, the C++ library and Qt
# itself serve nearly all of those look-ups, so a program names them first: about 4 % of the
# window's start-up instructions. (A sanitised build leaves the order to the sanitiser, whose
# runtime must come first.)
function(cyclora_list_libraries_first target)
  if(CYCLORA_FUZZ)
    return()
  endif()
  set(files)
  foreach(library IN LISTS ARGN)
    list(APPEND files "$<TARGET_LINKER_FILE:${library}>")
  endforeach()
  target_link_options(${target} PRIVATE
    "LINKER:--push-state,--no-as-needed,-l:libc.so.6,-lstdc++" ${files} "LINKER:--pop-state")
endfunction()

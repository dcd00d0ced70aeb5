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

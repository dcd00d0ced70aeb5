#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test through CTest: the build's tests
# in build/, then the fuzzers' short runs over their corpora in build-fuzz/ (clang, ASan, UBSan).
# Run it as yourself: it uses sudo only for apt-get (scripts/install-deps.sh). Started with sudo,
# it installs the packages and goes on as the user who called sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run test fuzz
source scripts/as_user.sh
continue_as_user "$@"
bash scripts/build.sh -DCYCLORA_BUILD_TESTS=ON -DCYCLORA_BUILD_BENCH=ON -DCYCLORA_PORTABLE=OFF
status=0
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600) || status=$?

# The fuzzers need only the logic below the windows.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCYCLORA_FUZZ=ON -DCYCLORA_BUILD_GUI=OFF \
  -DCYCLORA_BUILD_TESTS=OFF -DCYCLORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"
(cd build-fuzz && ctest --output-on-failure -j"$(nproc)" --timeout 600) || status=$?
exit "$status"

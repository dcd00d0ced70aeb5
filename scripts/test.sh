#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build run test fuzz
bash scripts/build.sh -DCYCLORA_BUILD_TESTS=ON -DCYCLORA_BUILD_BENCH=ON -DCYCLORA_PORTABLE=OFF
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600

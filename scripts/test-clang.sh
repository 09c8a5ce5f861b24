#!/usr/bin/env bash
# Builds the tree with Clang (AddressSanitizer + UBSan, preset clang-asan) and runs every test,
# as ./test does with GCC.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh clang
command -v clang++ >/dev/null || { echo "clang++ is missing: apt-get install -y clang"; exit 1; }
JOBS=${CARDOLIA_JOBS:-2}
cmake --preset clang-asan >/dev/null
cmake --build --preset clang-asan -j "$JOBS"
ctest --preset clang-asan -j "$JOBS" "$@"

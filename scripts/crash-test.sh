#!/usr/bin/env bash
# The Klondike crash test, long: ROUNDS kills (default 1000) of the real app at random moments of
# random play, each followed by a restart on the same folder (release build, so rounds are quick).
#   scripts/crash-test.sh [ROUNDS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
JOBS=${CARDOLIA_JOBS:-2}
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target cardolia test_e2e
CARDOLIA_CRASH_ROUNDS=${1:-1000} CARDOLIA_CRASH_SEED=${2:-1} \
  build/release/tests/e2e/test_e2e --gtest_filter='KlondikeCrashTest.*'

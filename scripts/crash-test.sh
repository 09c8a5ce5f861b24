#!/usr/bin/env bash
# The crash tests, long: ROUNDS kills (default 1000) of the real app at random moments of random
# Klondike play, then as many of Spider play, each followed by a restart on the same folder
# (release build, so rounds are quick). GAMES picks one: Klondike or Spider.
#   [GAMES=Klondike|Spider] scripts/crash-test.sh [ROUNDS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
JOBS=${CARDOLIA_JOBS:-2}
case "${GAMES:-}" in
  "") FILTER='KlondikeCrashTest.*:SpiderCrashTest.*' ;;
  Klondike | Spider) FILTER="${GAMES}CrashTest.*" ;;
  *) echo "GAMES is Klondike or Spider"; exit 2 ;;
esac
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target cardolia test_e2e
CARDOLIA_CRASH_ROUNDS=${1:-1000} CARDOLIA_CRASH_SEED=${2:-1} \
  build/release/tests/e2e/test_e2e --gtest_filter="$FILTER"

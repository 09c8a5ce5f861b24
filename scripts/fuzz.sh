#!/usr/bin/env bash
# Fuzzes every parser target with libFuzzer (Clang, preset fuzz) for SECONDS each (default 300),
# up to 4 at once, starting from the seed corpus in tests/fuzz/corpus/<Target>/. New inputs go
# to build/fuzz/corpus/<Target>/, findings (crash-*, leak-*, timeout-*) to build/fuzz/findings/<Target>/,
# and each target's last status line to build/fuzz/<Target>.log.
#   scripts/fuzz.sh [SECONDS] [Target...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-300}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(KlondikeLibrary SpiderLibrary SavedGame SpiderSavedGame ContentPackage WebAnswer)
command -v clang++ >/dev/null || { echo "clang++ is missing: apt-get install -y clang"; exit 1; }
JOBS=${CARDOLIA_JOBS:-2}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$JOBS" --target $(printf 'fuzz_%s ' "${TARGETS[@]}")
run() {
  local t=$1 out=build/fuzz
  mkdir -p "$out/corpus/$t" "$out/findings/$t"
  "$out/tests/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/findings/$t/" -print_final_stats=1 "$out/corpus/$t" "tests/fuzz/corpus/$t" \
    >"$out/$t.log" 2>&1 || true
  local execs found
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$t.log" | grep -o '[0-9]*$' || echo "?")
  found=$(find "$out/findings/$t" -type f | wc -l)
  echo "$t: $execs executions in ${SECONDS_EACH}s, $found findings"
}
active=0
for t in "${TARGETS[@]}"; do
  run "$t" &
  active=$((active + 1))
  if [ "$active" -ge 4 ]; then wait -n; active=$((active - 1)); fi
done
wait

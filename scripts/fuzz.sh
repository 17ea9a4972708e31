#!/usr/bin/env bash
# Builds the libFuzzer target of the game-file reader (preset "fuzz", clang)
# and runs it for SECONDS seconds (default 60), starting from the seed corpus
# in tests/fuzz/corpus. Prints how many inputs it ran; exits non-zero when
# the fuzzer found a crash, leak or broken promise (the input is kept under
# build/fuzz/ as crash-* or leak-*).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_game_file

work=build/fuzz/corpus
log=build/fuzz/fuzz_game_file.log
mkdir -p "$work"
status=0
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
  ./build/fuzz/tests/fuzz/fuzz_game_file -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -dict=tests/fuzz/game_file.dict -print_final_stats=1 -artifact_prefix=build/fuzz/ "$work" tests/fuzz/corpus >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
  echo "fuzz_game_file: FAILED after ${runs:-?} executions (log: $log)" >&2
  exit "$status"
fi
echo "fuzz_game_file: ${runs:-?} executions in ${seconds} s, nothing found (log: $log)"

#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each in turn
# for its share of SECONDS seconds (default 60): the game-file reader and the
# brain's command parser and session, each from its seed corpus under
# tests/fuzz. Prints how many inputs each ran; exits non-zero when a fuzzer
# found a crash, leak or broken promise (the input is kept under build/fuzz/
# as crash-* or leak-*, prefixed with the target's name).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

# name, seed corpus, dictionary, longest input
targets=(
  "fuzz_game_file tests/fuzz/corpus tests/fuzz/game_file.dict 8192"
  "fuzz_brain_command tests/fuzz/brain_corpus tests/fuzz/brain_command.dict 4096"
)
# Equal shares, at least a second each.
share=$((seconds / ${#targets[@]}))
((share >= 1)) || share=1

cmake --preset fuzz >/dev/null
names=()
for target in "${targets[@]}"; do names+=("${target%% *}"); done
cmake --build --preset fuzz --target "${names[@]}"

failed=0
for target in "${targets[@]}"; do
  read -r name seeds dict max_len <<<"$target"
  work="build/fuzz/corpus-$name"
  log="build/fuzz/$name.log"
  mkdir -p "$work"
  status=0
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
    "./build/fuzz/tests/fuzz/$name" -max_total_time="$share" -max_len="$max_len" -timeout=10 \
    -dict="$dict" -print_final_stats=1 -artifact_prefix="build/fuzz/$name-" "$work" "$seeds" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "$name: FAILED after ${runs:-?} executions (log: $log)" >&2
    failed=$status
    continue
  fi
  echo "$name: ${runs:-?} executions in ${share} s, nothing found (log: $log)"
done
exit "$failed"

#!/usr/bin/env bash
# The real program refuses a command line it does not take: before any
# window, with the reason and the usage on stderr and exit code 2. Qt's own
# options (-platform here) are Qt's, not refused.
# Usage: command_line_test.sh path/to/talveno
set -euo pipefail

program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"

failed=0
# Each case: the arguments, then what stderr must name.
while IFS='|' read -r arguments named; do
  code=0
  # shellcheck disable=SC2086  # the arguments split at the spaces
  timeout 20 "$program" -platform offscreen $arguments >"$work/out" 2>"$work/err" || code=$?
  if [ "$code" -ne 2 ] || ! grep -qF -- "$named" "$work/err" || ! grep -qF "usage: talveno [--review-nodes N]" "$work/err" ||
    [ -s "$work/out" ]; then
    echo "FAIL: talveno $arguments: exit $code, stderr: $(cat "$work/err")"
    failed=1
  else
    echo "refused: talveno $arguments: $(head -n 1 "$work/err")"
  fi
done <<'CASES'
--review-nodes 0|not '0'
--review-nodes -5|not '-5'
--review-nodes 100000001|from 1 to 100000000
--review-nodes 99999999999999999999|from 1 to 100000000
--review-nodes many|not 'many'
--review-nodes|review-nodes
--review-nodes 5 --review-nodes 6|given 2 times
--review-node 5|review-node
game.qgm|game.qgm
CASES
[ "$failed" -eq 0 ] || exit 1
echo "PASS"

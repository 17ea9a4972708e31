#!/usr/bin/env bash
# Every .ts file compiles with no unfinished and no untranslated message.
# Usage: translations_finished_test.sh LRELEASE FILE.ts ...
set -euo pipefail
lrelease="$1"
shift
[ "$#" -ge 12 ] || { echo "only $# .ts files" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$@"; do
  report="$("$lrelease" "$ts" -qm "$scratch/out.qm" 2>&1)"
  finished="$(sed -n 's/.*Generated \([0-9]*\) translation(s) (\([0-9]*\) finished and \([0-9]*\) unfinished).*/\1 \2 \3/p' <<<"$report")"
  read -r generated done unfinished <<<"$finished"
  echo "$(basename "$ts"): $generated translations, $unfinished unfinished"
  if [ -z "$finished" ] || [ "$unfinished" != 0 ] || [ "$generated" != "$done" ] || grep -q 'untranslated' <<<"$report"; then
    echo "$report" >&2
    status=1
  fi
done
exit $status

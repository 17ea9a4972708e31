#!/usr/bin/env bash
# The translated menu entry and AppStream metadata as the build makes them:
# valid for the desktop tools, and every language of po/LINGUAS present in
# each translated field.
# Usage: desktop_files_test.sh LINGUAS DESKTOP_FILE METAINFO_FILE
set -euo pipefail
linguas="$1" desktop="$2" metainfo="$3"
fail() {
  echo "desktop_files_test: $*" >&2
  exit 1
}
output="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $output"
[ -z "$output" ] || fail "desktop-file-validate: $output"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# appstreamcli wants the file named after the component.
cp "$metainfo" "$scratch/io.github.talveno.Talveno.metainfo.xml"
appstreamcli validate --no-net "$scratch/io.github.talveno.Talveno.metainfo.xml" >"$scratch/log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$scratch/log")"
count=0
while read -r language; do
  case "$language" in '' | '#'*) continue ;; esac
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "$desktop has no $key[$language]"
  done
  for element in name summary p keyword; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" || fail "$metainfo has no <$element> in $language"
  done
  count=$((count + 1))
done <"$linguas"
[ "$count" -ge 12 ] || fail "only $count languages in $linguas"
# The English texts stay as they were.
grep -qx 'GenericName=Five in a Row' "$desktop" || fail "the English GenericName changed"
grep -q '<summary>Play five in a row against the computer</summary>' "$metainfo" || fail "the English summary changed"
echo "desktop files: $count languages, valid"

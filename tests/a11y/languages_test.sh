#!/usr/bin/env bash
# For each language: the real program on a private X server with that
# LANGUAGE and LANG, its menu captions read back through AT-SPI
# (read_menus.py), and with --shots FOLDER a picture of the main window and
# of the Options dialog (docs/languages/<language>-main.png, -options.png).
# Usage: languages_test.sh path/to/talveno [--shots FOLDER]
set -euo pipefail

program="$(realpath "$1")"
shots="${3:-}"
[ -n "$shots" ] && shots="$(realpath "$shots")"
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3

# The session bus and the accessibility bus it starts keep their sockets in
# one private runtime folder (rerun_inside_private_bus), from the first
# language to the last.
# shellcheck source=../support/x_session.sh
. "$here/../support/x_session.sh"
[ -n "${TALVENO_ATSPI_INNER:-}" ] || rerun_inside_private_bus TALVENO_ATSPI_INNER "$0" "$@"
runtime="$XDG_RUNTIME_DIR"
work=""
trap 'finish_x_session; rm -rf "$runtime"' EXIT
failures=0
# Twenty-three X servers one after the other, each started afresh when
# another test's server took its display away (start_talveno_on_new_server).
for language in en de fr es it pt_BR pl cs ru uk zh_CN ja vi ko zh_TW tr nl sv hu et ro ar he; do
  work="$(mktemp -d)"
  # shellcheck source=../support/x_session.sh
  . "$here/../support/x_session.sh"
  fail() { echo "FAIL ($language): $*"; cat "$work/talveno.log" 2>/dev/null || true; exit 1; }
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export LANGUAGE="$language" LANG="$language.UTF-8" LC_ALL=
  start_talveno_on_new_server 1024x768 "$program"
  xdotool windowfocus --sync "$window"
  TALVENO_WINDOW="$window" "$python" "$here/read_menus.py" "$language" || failures=$((failures + 1))
  if [ -n "$shots" ]; then
    sleep 1
    import -window "$window" "$shots/$language-main.png"
    # Settings (Alt + its access key is language-dependent): open the menu
    # bar with F10-free keys: the first item of the second menu is Options.
    # Right to left, the second menu lies to the left of the first.
    next=Right
    case "$language" in ar | he) next=Left ;; esac
    xdotool key --clearmodifiers alt
    xdotool key "$next" Down Return 2>/dev/null || true
    sleep 1
    options="$(xdotool search --onlyvisible --name . 2>/dev/null | grep -v "^$window$" | tail -n 1 || true)"
    [ -n "$options" ] && import -window "$options" "$shots/$language-options.png"
  fi
  finish_x_session
  server="" game="" window=""
done
[ "$failures" = 0 ] || { echo "FAIL: $failures languages"; exit 1; }
echo "PASS"

#!/usr/bin/env bash
# Starts the real program on a private X server with its own session bus and
# accessibility bus, then lets read_board.py read it through AT-SPI as a
# screen reader would while xdotool types on the keyboard. The program's
# settings go to a temporary folder, never the user's.
# Usage: atspi_test.sh path/to/talveno
set -euo pipefail

program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
# The system's Python: pyatspi is a Debian package, not a pip one.
python=/usr/bin/python3
# shellcheck source=../support/x_session.sh
. "$here/../support/x_session.sh"
need_screen_reader_tools "$python" Xvfb xdotool

# Everything below runs again inside a private session bus, which ends with it.
[ -n "${TALVENO_ATSPI_INNER:-}" ] || rerun_inside_private_bus TALVENO_ATSPI_INNER "$0" "$@"

work="$(mktemp -d)"
trap finish_x_session EXIT

fail() {
  echo "FAIL: $*"
  echo "--- talveno's output:"
  cat "$work/talveno.log" 2>/dev/null || true
  exit 1
}

start_x_server
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Qt speaks AT-SPI only when asked to; a desktop asks through its settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_talveno "$program"
# Without a window manager the window gets the keyboard only when given it.
xdotool windowfocus --sync "$window"

TALVENO_WINDOW="$window" "$python" "$here/read_board.py" || fail "the screen reader's view is wrong"

# Ctrl+Q ends the program, which keeps its window size on the way out.
xdotool key --clearmodifiers ctrl+q
expect_exit "Ctrl+Q"
grep -q '^\[Window\]' "$XDG_CONFIG_HOME/talveno/talveno.ini" || fail "the settings file holds no window size"
echo "PASS"

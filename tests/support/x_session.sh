# Sourced by the tests that drive the real program on a private X server.
# The caller sets work to a temporary folder (begin_x_test does) and may
# define a fail() of its own after sourcing; these functions set server,
# game and window, and finish_x_session ends whatever was started and
# removes the folder (meant for an EXIT trap).

server=""
game=""
window=""
# The program keeps its settings and practice deck in folders of the test's
# own (start_talveno), never in the user's, whatever the caller's
# environment named.
unset XDG_CONFIG_HOME XDG_DATA_HOME

# The opening of a test of the real program ($1, made absolute as $program):
# it is skipped (exit 77) unless each tool named after it is installed, gets
# a temporary folder $work, and ends what it started and removes the folder
# on exit.
begin_x_test() {
  program="$(realpath "$1")"
  shift
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  work="$(mktemp -d)"
  trap finish_x_session EXIT
}

# The reason, and for the tests that judge by screenshots the last one
# ($work/shot.png) kept as $failure_shot for whoever looks into it.
fail() {
  echo "FAIL: $*"
  [ -n "${failure_shot:-}" ] && [ -f "$work/shot.png" ] && cp "$work/shot.png" "$failure_shot" &&
    echo "last screenshot: $failure_shot"
  exit 1
}

# The tests that read the program as a screen reader does fail, not skip,
# when a tool of theirs is missing: the session bus, the accessibility bus,
# pyatspi for the Python given first, and each tool named after it.
need_screen_reader_tools() {
  local python="$1" tool
  shift
  for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher "$python" "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; run scripts/install-deps.sh"; exit 1; }
  done
  "$python" -c 'import pyatspi' || { echo "FAIL: pyatspi is missing; run scripts/install-deps.sh"; exit 1; }
}

# Runs the calling script ($0 with its arguments) again inside a private
# session bus, with $1 set to 1 so that it knows it is inside. The bus starts
# its services, the accessibility bus among them, with the environment it is
# given here: a private runtime folder keeps that bus's socket out of
# ~/.cache/at-spi, where a test running beside this one could take it.
rerun_inside_private_bus() {
  local marker="$1"
  shift
  exec env "$marker=1" XDG_RUNTIME_DIR="$(mktemp -d)" dbus-run-session -- "$@"
}

finish_x_session() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Xvfb picks a free display itself and tells us its number. The screen is
# 1024 x 768 unless a size such as 2560x1600 is given. Without -noreset the
# server starts afresh whenever its last client leaves, and a client that
# connects meanwhile is refused: the program, starting while xdotool looks
# for its window, now and then ended with "could not connect to display". A
# server that answers no client is replaced by a new one, twice at most.
start_x_server() {
  local number attempt
  for attempt in 1 2 3; do
    exec 3<> <(:)
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    server=$!
    read -r -t 20 number <&3 || fail "Xvfb did not start"
    export DISPLAY=":$number"
    for _ in $(seq 25); do
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      kill -0 "$server" 2>/dev/null || break
      sleep 0.2
    done
    echo "Xvfb on :$number answers no client (try $attempt): $(cat "$work/xvfb.log")" >&2
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  done
  fail "no X server that answers"
}

# Starts the program given as $1 with the arguments after it (its output in
# $work/talveno.log) and waits for its main window: the visible window with
# the caption. With no window manager it sits where the program put it,
# without a frame. The program keeps its settings and its practice deck on
# exit; a test's go to its own folder. It waits start_tries times 0.2
# seconds (default 100).
start_talveno() {
  launch_talveno "$@" || fail "talveno ended at start: $(cat "$work/talveno.log")"
}

# The same on a fresh server of its own, $1 its screen size (the program and
# its arguments after it): another test's server, started at the same
# moment, now and then took the display away before the program connected
# ("could not connect to display"). Such a start is tried again on a new
# server, twice at most; a program that ends for any other reason fails the
# test. Only for a test with nothing else on its display.
start_talveno_on_new_server() {
  local size="$1" attempt
  shift
  for attempt in 1 2 3; do
    start_x_server "$size"
    launch_talveno "$@" && return 0
    grep -q "could not connect to display" "$work/talveno.log" ||
      fail "talveno ended at start: $(cat "$work/talveno.log")"
    wait "$game" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    game="" server=""
  done
  fail "no display in three attempts"
}

# Where a program that shows no window stands, for the failure's log: what
# each of its threads waits in, and their stacks where gdb is at hand.
describe_stuck_program() {
  local task
  for task in /proc/"$game"/task/*; do
    echo "thread $(cat "$task/comm" 2>/dev/null): waits in $(cat "$task/wchan" 2>/dev/null)"
  done
  if command -v gdb >/dev/null; then
    gdb -p "$game" -batch -ex "thread apply all bt" 2>/dev/null | grep -E "^(Thread|#)" || true
  fi
}

# start_talveno's steps: 0 once the window is there, 1 if the program ended first.
launch_talveno() {
  export XDG_CONFIG_HOME="$work/config"
  # The practice deck too, unless the test has set a data folder of its own.
  export XDG_DATA_HOME="${XDG_DATA_HOME:-$work/data}"
  QT_QPA_PLATFORM=xcb "$@" >"$work/talveno.log" 2>&1 &
  game=$!
  for _ in $(seq "${start_tries:-100}"); do
    window="$(xdotool search --onlyvisible --name '^TALVENO$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && return 0
    kill -0 "$game" 2>/dev/null || return 1
    sleep 0.2
  done
  describe_stuck_program
  fail "no window appeared"
}

# The window's place and size (X, Y, WIDTH, HEIGHT), the menu bar's height
# $menu (the window at its first size is the menu bar over the 465 pixels of
# its picture) and $left, $top: the screen position of client pixel (0, 0).
locate_board() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu=$((HEIGHT - 465))
  left=$X
  top=$((Y + menu))
}

# The window at the screen's top left corner, $1 x $2 pixels, as when
# maximised, once the window manager (or its absence) has let it grow.
fill_screen() {
  xdotool windowmove --sync "$window" 0 0
  xdotool windowsize --sync "$window" "$1" "$2"
  for _ in $(seq 25); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$1" ] && break
    sleep 0.2
  done
  sleep 0.5
}

# Ends the program without asking it.
end_talveno() {
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
}

# After the program was asked to quit by $1: it ends within 10 seconds, with
# exit status 0.
expect_exit() {
  for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$game" 2>/dev/null && fail "talveno is still running after $1"
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" = 0 ] || fail "talveno exited with $status: $(cat "$work/talveno.log")"
}

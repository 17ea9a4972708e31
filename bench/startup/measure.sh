#!/usr/bin/env bash
# Start-up time (until the window is mapped and painted) and peak memory of
# talveno against a minimal Qt Widgets window, interleaved, on a private
# X server.
# Usage: bench/startup/measure.sh [ROUNDS [BUILD_DIR [PROGRAM...]]]
#   ROUNDS defaults to 15; BUILD_DIR to the release preset's build/release.
#   Each PROGRAM (an earlier build of talveno, say) is measured in the same
#   rounds, before this build's talveno and the bare window, so that a change
#   is seen against what it replaced under the same load.
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds="${1:-15}"
bin="${2:-}"
shift $(($# < 2 ? $# : 2))
if [ -z "$bin" ]; then
  cmake --preset release >/dev/null
  bin=build/release
fi
cmake --build "$bin" --target talveno minimal_window measure_startup >/dev/null

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
read -r -t 20 number <&3
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

"$bin/bench/startup/measure_startup" "$rounds" "$@" "$bin/src/ui/talveno" "$bin/bench/startup/minimal_window"

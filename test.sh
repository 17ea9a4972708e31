#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the release build,
# then the sanitizer build, then a bounded fuzz run of the game-file reader
# and of the brain's command parser, and last the package checks.
# The desktop tests include the smoke test and the screen-reader test
# (a11y_atspi), which start the real program under Xvfb; the latter brings
# its own session bus and needs the AT-SPI packages of scripts/packages.txt.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen

cmake --preset release
cmake --build --preset release
ctest --preset release

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

if [ -x scripts/fuzz.sh ] && command -v clang++ >/dev/null; then
  ./scripts/fuzz.sh 60
fi
if [ -x scripts/check-package.sh ]; then
  ./scripts/check-package.sh
fi

#!/usr/bin/env bash
# Builds the Debian package from the release build and checks it the way a
# user and the archive tools would see it: its file list, the unpacked
# programs, the menu entry, the AppStream metadata, the manual pages and
# lintian. Exits non-zero on the first problem.
set -euo pipefail
cd "$(dirname "$0")/.."
root_dir="$PWD"
build_dir="$root_dir/build/release"
app_id=io.github.talveno.Talveno

fail() {
  echo "check-package: $*" >&2
  exit 1
}
step() { echo "== $*"; }

step "Building the release configuration"
# Build directories made before the games folder became the default keep
# "bin" in their cache; the package must put the programs in /usr/games.
cmake --preset release -DCMAKE_INSTALL_BINDIR:PATH=games >/dev/null
cmake --build --preset release

with_ui=0
if grep -q '^TALVENO_BUILD_UI:BOOL=ON' "$build_dir/CMakeCache.txt" && [ -f src/ui/CMakeLists.txt ]; then
  with_ui=1
fi

step "Building the package"
rm -f "$build_dir"/talveno_*.deb
(cd "$build_dir" && cpack -G DEB >cpack.log 2>&1) || {
  cat "$build_dir/cpack.log" >&2
  fail "cpack failed"
}
shopt -s nullglob
debs=("$build_dir"/talveno_*_"$(dpkg --print-architecture)".deb)
shopt -u nullglob
[ "${#debs[@]}" -eq 1 ] || fail "expected one talveno_<version>_<arch>.deb in $build_dir, found ${#debs[@]}"
deb="${debs[0]}"
echo "$deb"

step "Package fields"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = talveno ] || fail "package name is not talveno"
[ "$(field Section)" = games ] || fail "section is not games"
version="$(sed -n 's/^project(talveno VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version) is not the project's $version"
depends="$(field Depends)"
echo "Depends: $depends"
echo "Installed-Size: $(field Installed-Size) KiB"
if ((with_ui)); then
  for package in libqt6widgets6 libqt6sql6-sqlite fonts-liberation fonts-noto-cjk fonts-noto-core fonts-dejavu-core; do
    grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package"
  done
fi

step "Package contents"
expected=(
  ./usr/games/talveno-cli
  ./usr/games/pbrain-talveno
  ./usr/share/applications/$app_id.desktop
  ./usr/share/metainfo/$app_id.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/$app_id.svg
  ./usr/share/man/man1/talveno-cli.1.gz
  ./usr/share/man/man6/talveno.6.gz
  ./usr/share/man/man6/pbrain-talveno.6.gz
  ./usr/share/doc/talveno/copyright
  ./usr/share/doc/talveno/changelog.gz
  ./usr/share/doc/talveno/examples/sample.qgm
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
((with_ui)) && expected+=(./usr/games/talveno)
listing="$(dpkg-deb --contents "$deb")"
# Regular files only (their mode starts with "-"), by path.
mapfile -t files < <(awk '$1 ~ /^-/ { print $6 }' <<<"$listing" | sort)
mapfile -t wanted < <(printf '%s\n' "${expected[@]}" | sort)
if [ "${files[*]}" != "${wanted[*]}" ]; then
  diff <(printf '%s\n' "${wanted[@]}") <(printf '%s\n' "${files[@]}") >&2 || true
  fail "the package's files differ from the expected list (< missing, > unexpected)"
fi
awk '$1 ~ /^-/ && $2 != "root/root" { bad = 1; print "not root/root: " $6 } END { exit bad }' <<<"$listing" >&2 ||
  fail "files not owned by root"
awk '$1 ~ /^-/ && $6 ~ /^\.\/usr\/games\// && $1 != "-rwxr-xr-x" { bad = 1; print $1 " " $6 } END { exit bad }' <<<"$listing" >&2 ||
  fail "programs not mode 755"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
dpkg-deb --extract "$deb" "$scratch"
cli="$scratch/usr/games/talveno-cli"

step "Unpacked programs"
for program in "$scratch"/usr/games/*; do
  file --brief "$program" | grep -q 'stripped' && ! file --brief "$program" | grep -q 'not stripped' ||
    fail "$program is not stripped"
  if ldd "$program" | grep -q 'not found'; then
    ldd "$program" >&2
    fail "$program needs a library that is not installed"
  fi
done
lines="$("$cli" catalogue | wc -l)"
echo "talveno-cli catalogue: $lines lines"
[ "$lines" -eq 6184 ] || fail "talveno-cli catalogue printed $lines lines, not 6184"
sample="$scratch/usr/share/doc/talveno/examples/sample.qgm"
result="$("$cli" check "$sample")" || fail "talveno-cli check rejected the sample game: $result"
echo "talveno-cli check sample.qgm: $result"
[ "$result" = "$(printf '0\tLoaded')" ] || fail "talveno-cli check printed '$result'"
if "$cli" --help | grep -q '^ *choose'; then
  answer="$("$cli" choose --json --seed 1 "$sample")" || fail "talveno-cli choose failed on the sample game"
  echo "talveno-cli choose --json --seed 1 sample.qgm: $answer"
  grep -q '^{"status":"InProgress","column":[0-9]*,"row":[0-9]*,' <<<"$answer" ||
    fail "talveno-cli choose gave no move for the sample game"
fi
# The brain answers a short conversation (input ends after BEGIN: it moves, then exits).
brain="$scratch/usr/games/pbrain-talveno"
answer="$(printf 'START 15\r\nINFO timeout_turn 200\r\nBEGIN\r\n' | timeout 10 "$brain")" ||
  fail "pbrain-talveno failed"
echo "pbrain-talveno START 15, BEGIN: $(tr '\n' ' ' <<<"$answer")"
grep -qx 'OK' <<<"$answer" || fail "pbrain-talveno did not answer START with OK"
grep -q '^MESSAGE ' <<<"$answer" || fail "pbrain-talveno gave no MESSAGE before its move"
grep -Eqx '[0-9]+,[0-9]+' <<<"$answer" || fail "pbrain-talveno gave no move"
if ((with_ui)); then
  # The window must come up and stay up; the timeout ends it.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/usr/games/talveno" >"$scratch/talveno.log" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$scratch/talveno.log" >&2
    fail "talveno ended with status $status within 3 s instead of running"
  fi
  echo "talveno: starts (offscreen) and keeps running"
fi

step "Icons"
for size in 16 32 48 64 128 256; do
  png="$scratch/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file --brief "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
done

step "desktop-file-validate"
output="$(desktop-file-validate "$scratch/usr/share/applications/$app_id.desktop" 2>&1)" || {
  echo "$output" >&2
  fail "desktop-file-validate failed"
}
[ -z "$output" ] || fail "desktop-file-validate: $output"
echo "no errors, no warnings"

step "appstreamcli validate --no-net"
status=0
output="$(appstreamcli validate --no-net "$scratch/usr/share/metainfo/$app_id.metainfo.xml" 2>&1)" || status=$?
echo "$output"
[ "$status" -eq 0 ] || fail "appstreamcli validate failed"
if grep -E '^ *[EW]:' <<<"$output" >/dev/null; then fail "appstreamcli reported errors or warnings"; fi
# The whole tree too: the metainfo's launchable must name the shipped desktop entry.
output="$(appstreamcli validate-tree --no-net "$scratch" 2>&1)" || {
  echo "$output" >&2
  fail "appstreamcli validate-tree failed"
}
if grep -E '^ *[EW]:' <<<"$output" >/dev/null; then
  echo "$output" >&2
  fail "appstreamcli validate-tree reported errors or warnings"
fi

step "Manual pages"
for page in "$scratch"/usr/share/man/man*/*.gz; do
  gzip --test "$page"
  warnings="$(zcat "$page" | groff -ww -man -Tutf8 -z 2>&1)"
  [ -z "$warnings" ] || fail "groff warns on ${page##*/}: $warnings"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man warns on ${page##*/}: $warnings"
  echo "${page##*/}: no warnings"
done

step "lintian"
# Root is fine here: lintian only reads the package.
status=0
output="$(lintian --fail-on error "$deb" 2>&1)" || status=$?
output="$(grep -v 'running with root privileges' <<<"$output" || true)"
[ -z "$output" ] || echo "$output"
[ "$status" -eq 0 ] || fail "lintian reported errors (status $status)"
if grep -q '^E:' <<<"$output"; then fail "lintian reported errors"; fi
echo "no errors"

echo "check-package: $(basename "$deb") is good"

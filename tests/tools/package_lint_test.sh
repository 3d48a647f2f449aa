#!/usr/bin/env bash
# The Debian package as Debian's checkers see it: desktop-file-validate on
# the menu entry and lintian on the .deb that cpack makes of this build
# must both print nothing. Skipped (77) when lintian is not installed.
set -u
source_dir=$1
build_dir=$2
command -v lintian >/dev/null || { echo "lintian not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$source_dir/packaging/rp58win.desktop" 2>&1)
  [ -z "$out" ] || fail "desktop-file-validate: $out"
fi

cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
# lintian says so when run as root; it reads the package as nobody then.
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$work"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work" TMPDIR="$work")
fi
out=$("${as_user[@]}" lintian "$deb" 2>&1)
[ -z "$out" ] || fail "lintian:
$out"
echo "package lint: ok"

#!/usr/bin/env bash
# The Debian package as Debian's checkers see it: desktop-file-validate on
# the menu entry, appstreamcli on the metainfo and lintian --pedantic (with
# the informational tags) on the .deb that cpack makes of this build must
# all print nothing; the .deb holds the udev rule and the metainfo. Skipped
# (77) when lintian is not installed.
set -u
source_dir=$1
build_dir=$2
command -v lintian >/dev/null || { echo "lintian not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

app_id=io.github.rp58win.rp58win
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$source_dir/packaging/$app_id.desktop" 2>&1)
  [ -z "$out" ] || fail "desktop-file-validate: $out"
fi
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net --pedantic "$source_dir/packaging/$app_id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate: $out"
  case "$out" in *"Validation was successful."*) ;; *) fail "appstreamcli validate: $out" ;; esac
  [ "$(printf '%s\n' "$out" | grep -c .)" -eq 1 ] || fail "appstreamcli validate: $out"
fi

cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/lib/udev/rules.d/60-rp58win.rules ./usr/share/metainfo/$app_id.metainfo.xml \
         ./usr/share/applications/$app_id.desktop; do
  printf '%s\n' "$contents" | grep -q " $f\$" || fail "the package lacks $f"
done
# lintian says so when run as root; it reads the package as nobody then.
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$work"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work" TMPDIR="$work")
fi
out=$("${as_user[@]}" lintian --pedantic --display-info "$deb" 2>&1)
[ -z "$out" ] || fail "lintian:
$out"
echo "package lint: ok"

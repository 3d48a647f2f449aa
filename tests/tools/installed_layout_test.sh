#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed tool
# there (offscreen): it must run, find its band templates in share/rp58win
# (so it writes no template into the working directory), and rewrite its
# configuration file at start-up. Without the shared templates it writes
# RP58vhf1.p58, as a tool without templates does.
set -u
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
for f in bin/rp58win bin/rp58-cli bin/rp58-radiosim share/rp58win/RP58vhf1.p58 \
         share/rp58win/RP58vhf2.p58 share/rp58win/RP58uhf1.p58 share/rp58win/RP58uhf2.p58 \
         share/applications/rp58win.desktop share/icons/hicolor/scalable/apps/rp58win.svg \
         share/mime/packages/rp58win.xml; do
  [ -e "$work/prefix/$f" ] || fail "missing $f"
done
[ "$(stat -c %s "$work/prefix/share/rp58win/RP58uhf1.p58")" = 430 ] || fail "template size"
"$work/prefix/bin/rp58-cli" hexdump "$work/prefix/share/rp58win/RP58uhf1.p58" >/dev/null || fail "cli on a template"

run_tool() {  # run_tool DIR: starts the installed tool in DIR for a few seconds
  mkdir -p "$1/runtime"
  chmod 700 "$1/runtime"
  (cd "$1" && XDG_RUNTIME_DIR="$1/runtime" QT_QPA_PLATFORM=offscreen \
     timeout -s KILL 4 "$work/prefix/bin/rp58win" >"$1/out.log" 2>&1)
  local rc=$?
  [ $rc -eq 137 ] || { cat "$1/out.log"; fail "the installed tool ended early (status $rc)"; }
}

mkdir -p "$work/a"
run_tool "$work/a"
[ -f "$work/a/RP58Win.ini" ] || fail "no RP58Win.ini written at start-up"
[ ! -e "$work/a/RP58vhf1.p58" ] || fail "a template was written although share/rp58win has them"

rm -rf "$work/prefix/share/rp58win"
mkdir -p "$work/b"
run_tool "$work/b"
[ -f "$work/b/RP58vhf1.p58" ] || fail "without templates the tool should write RP58vhf1.p58"
echo "installed layout: ok"

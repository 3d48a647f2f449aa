#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed tool
# through its launcher (offscreen): it must run in its settings folder
# $XDG_CONFIG_HOME/rp58win (~/.config/rp58win without it), created there,
# rewrite its configuration file at start-up in that folder and nowhere
# else, and find its band templates in share/rp58win (so it writes none).
# Without the shared templates it writes RP58vhf1.p58, as a tool without
# templates does.
set -u
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
for f in bin/rp58win libexec/rp58win bin/rp58-cli bin/rp58-radiosim share/rp58win/RP58vhf1.p58 \
         share/rp58win/RP58vhf2.p58 share/rp58win/RP58uhf1.p58 share/rp58win/RP58uhf2.p58 \
         share/applications/io.github.rp58win.rp58win.desktop \
         share/metainfo/io.github.rp58win.rp58win.metainfo.xml lib/udev/rules.d/60-rp58win.rules \
         share/icons/hicolor/scalable/apps/rp58win.svg \
         share/mime/packages/rp58win.xml share/doc/rp58win/copyright share/doc/rp58win/changelog.gz; do
  [ -e "$work/prefix/$f" ] || fail "missing $f"
done
for page in rp58win rp58-cli rp58-radiosim; do
  for dir in man1 zh_CN/man1; do
    gzip -t "$work/prefix/share/man/$dir/$page.1.gz" 2>/dev/null || fail "manual page $dir/$page.1.gz"
  done
done
[ "$(stat -c %s "$work/prefix/share/rp58win/RP58uhf1.p58")" = 430 ] || fail "template size"
"$work/prefix/bin/rp58-cli" hexdump "$work/prefix/share/rp58win/RP58uhf1.p58" >/dev/null || fail "cli on a template"

run_tool() {  # run_tool DIR [ENV...]: starts the installed launcher in DIR for a few seconds
  local dir=$1
  shift
  mkdir -p "$dir/runtime" "$dir/home"
  chmod 700 "$dir/runtime"
  (cd "$dir" && env -u XDG_CONFIG_HOME HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
     QT_QPA_PLATFORM=offscreen "$@" timeout -s KILL 4 "$work/prefix/bin/rp58win" >"$dir/out.log" 2>&1)
  local rc=$?
  [ $rc -eq 137 ] || { cat "$dir/out.log"; fail "the installed tool ended early (status $rc)"; }
}

mkdir -p "$work/a"
run_tool "$work/a" XDG_CONFIG_HOME="$work/a/config"
[ -f "$work/a/config/rp58win/RP58Win.ini" ] || fail "no RP58Win.ini in \$XDG_CONFIG_HOME/rp58win"
[ ! -e "$work/a/RP58Win.ini" ] || fail "RP58Win.ini written in the folder it was started from"
[ ! -e "$work/a/config/rp58win/RP58vhf1.p58" ] || fail "a template was written although share/rp58win has them"

rm -rf "$work/prefix/share/rp58win"
mkdir -p "$work/b"
run_tool "$work/b"
home=$work/b/home/.config/rp58win
[ -f "$home/RP58Win.ini" ] || fail "no RP58Win.ini in ~/.config/rp58win"
[ -f "$home/RP58vhf1.p58" ] || fail "without templates the tool should write RP58vhf1.p58"
echo "installed layout: ok"

#!/usr/bin/env bash
# The installed launcher bin/rp58win, run against a stand-in program in
# libexec/ that prints its working directory and its arguments: the settings
# folder it picks and creates, documents made absolute (names with blanks
# kept whole), switches and absolute paths passed as they are, a call
# through a symbolic link, and a settings folder that cannot be made.
set -u
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/prefix/bin" "$work/prefix/libexec" "$work/caller" "$work/home"
cp "$launcher" "$work/prefix/bin/rp58win"
cat >"$work/prefix/libexec/rp58win" <<'STANDIN'
#!/bin/sh
pwd
for a do echo "[$a]"; done
STANDIN
chmod +x "$work/prefix/bin/rp58win" "$work/prefix/libexec/rp58win"
ln -s "$work/prefix/bin/rp58win" "$work/link"

run() {  # run LAUNCHER ENV...: the launcher's output, started in caller/
  local launcher=$1
  shift
  (cd "$work/caller" && env -u XDG_CONFIG_HOME HOME="$work/home" "$@" "$launcher" \
     doc.p58 "sub/my radio.P58" /abs/x.p58 /m -m ../up.p58)
}
expect_home() {  # expect_home OUTPUT DIR
  local want
  want=$(printf '%s\n' "$2" "[$work/caller/doc.p58]" "[$work/caller/sub/my radio.P58]" \
         "[/abs/x.p58]" "[/m]" "[-m]" "[$work/caller/../up.p58]")
  [ "$1" = "$want" ] || fail "got:
$1
expected:
$want"
  [ -d "$2" ] || fail "$2 not created"
}

out=$(run "$work/prefix/bin/rp58win" XDG_CONFIG_HOME="$work/config") || fail "launcher status $?"
expect_home "$out" "$work/config/rp58win"

out=$(run "$work/prefix/bin/rp58win") || fail "launcher status $?"
expect_home "$out" "$work/home/.config/rp58win"

# A relative XDG_CONFIG_HOME is not to be used (XDG base directories).
out=$(run "$work/link" XDG_CONFIG_HOME=relative) || fail "launcher status $?"
expect_home "$out" "$work/home/.config/rp58win"
[ ! -e "$work/caller/relative" ] || fail "relative XDG_CONFIG_HOME used"

# No folder, no program: a plain file where the settings folder belongs.
: >"$work/blocked"
if out=$(run "$work/prefix/bin/rp58win" XDG_CONFIG_HOME="$work/blocked" 2>/dev/null); then
  fail "launcher succeeded without a settings folder"
fi
[ -z "$out" ] || fail "the program ran without its settings folder: $out"
echo "launcher: ok"

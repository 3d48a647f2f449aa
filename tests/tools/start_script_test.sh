#!/usr/bin/env bash
# scripts/start.sh against the tools of this build (RP58_APP_BUILD, offscreen),
# in a folder of its own (RP58_TRY): without a display it stops before
# building and says why; the virtual radio starts programmed (a first read
# changes the window); a second start while the first runs keeps the first
# one's virtual radio and says so.
set -u
repo=$1
build=$2
work=$(mktemp -d)
first=
cleanup() {
  [ -n "$first" ] && { pkill -TERM -P "$first" 2>/dev/null; wait "$first" 2>/dev/null; }
  # The tools the starts left running on this test's folder (the virtual
  # radio outlives a start that is killed).
  pkill -TERM -f -- "$work/try" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/runtime" "$work/home" "$work/try"
chmod 700 "$work/runtime"
start() {  # start ENV-OPTIONS...: scripts/start.sh on this build in $work/try
  timeout 60 env "$@" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
      RP58_TRY="$work/try" bash "$repo/scripts/start.sh"
}

out=$(start -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM RP58_APP_BUILD="$work/none" 2>&1) &&
  fail "started without a display"
grep -q "needs a graphical desktop" <<<"$out" || fail "no word about the desktop: $out"
[ -z "$(ls "$work/try")" ] || fail "it went on without a display"

start RP58_APP_BUILD="$build" QT_QPA_PLATFORM=offscreen >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 100); do [ -L "$work/try/radio" ] && break; sleep 0.1; done
[ -L "$work/try/radio" ] || { cat "$work/first.log"; fail "no virtual radio link"; }
link=$(readlink "$work/try/radio")
"$build/tools/cli/rp58-cli" new "$work/blank.p58" >/dev/null
"$build/tools/cli/rp58-cli" diff "$work/blank.p58" "$work/try/radio.p58" >"$work/diff.txt"
[ $? -eq 1 ] || fail "the virtual radio holds the defaults the tool shows"
grep -q "DISPATCH" "$work/diff.txt" || fail "the demo channels are missing: $(head -3 "$work/diff.txt")"
sleep 1  # the first tool is up and owns the single-instance lock

out=$(start RP58_APP_BUILD="$build" QT_QPA_PLATFORM=offscreen 2>&1)
grep -q "another start.sh is running" <<<"$out" || fail "the second start said nothing: $out"
[ "$(readlink "$work/try/radio")" = "$link" ] || fail "the second start replaced the first one's link"
kill -0 "$first" 2>/dev/null || { cat "$work/first.log"; fail "the first start ended"; }
echo "start.sh: ok"

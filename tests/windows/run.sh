#!/usr/bin/env bash
# The Windows tests under Wine:
#  1. the core test programs built for Windows, and the Windows branches of
#     the file door (ctest in the Windows test build);
#  2. the Win32 serial port against the virtual radio, which runs natively
#     on its pseudo-terminal, linked as COM1 of the Wine prefix;
#  3. rp58-cli.exe end to end over COM1: read, checked write, verify and the
#     faults, each case run with the native rp58-cli on the same virtual
#     radio as well: the Windows program must end and speak as the Linux
#     one does.
# usage: run.sh WINDOWS_TEST_BUILD NATIVE_BUILD WINE_RUN
# Prints "N passed, N failed" and exits non-zero on a failure.
set -uo pipefail
WBUILD=$1
NBUILD=$2
WINE_RUN=$3
WINEPREFIX=$(sed -nE 's/^export WINEPREFIX="([^"]*)".*/\1/p' "$WINE_RUN")
COM_LINK=$(dirname "$WINEPREFIX")/com1
CLI_EXE=$WBUILD/tools/cli/rp58-cli.exe
CLI_NATIVE=$NBUILD/tools/cli/rp58-cli
SIM=$NBUILD/tools/radiosim/rp58-radiosim
WORK=$(mktemp -d /tmp/rp58-windows-tests.XXXXXX)
PASSED=0
FAILED=0
SIM_PID=

pass() { PASSED=$((PASSED + 1)); echo "  ok    $1"; }
fail() { FAILED=$((FAILED + 1)); echo "  FAIL  $1"; shift; for l in "$@"; do echo "        $l"; done; }

stop_sim() {
  if [ -n "$SIM_PID" ]; then
    kill "$SIM_PID" 2>/dev/null
    wait "$SIM_PID" 2>/dev/null
    SIM_PID=
  fi
}
cleanup() {
  stop_sim
  wineserver -k 2>/dev/null
  [ -n "${RP58_KEEP_WORK:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT

# Starts the virtual radio with the given options, linked at $COM_LINK (the
# Wine prefix maps COM1 there); its pseudo-terminal path is in $PTY.
start_sim() {
  stop_sim
  rm -f "$WORK/sim.out"
  "$SIM" --link "$COM_LINK" "$@" >"$WORK/sim.out" 2>&1 &
  SIM_PID=$!
  for _ in $(seq 50); do
    [ -L "$COM_LINK" ] && [ -s "$WORK/sim.out" ] && break
    sleep 0.1
  done
  PTY=$(readlink "$COM_LINK")
}

# Wine maps COM1 to $COM_LINK, COM2..COM4 to devices that are not there
# (an unplugged adapter), once per prefix: its own mapping of /dev/ttyS*
# would win over a link in dosdevices.
export WINEPREFIX
if [ "$(cat "$WINEPREFIX/rp58-ports" 2>/dev/null)" != "$COM_LINK" ]; then
  "$WINE_RUN" reg add 'HKLM\Software\Wine\Ports' /v COM1 /t REG_SZ /d "$COM_LINK" /f >/dev/null
  for n in 2 3 4; do
    "$WINE_RUN" reg add 'HKLM\Software\Wine\Ports' /v "COM$n" /t REG_SZ \
      /d "$(dirname "$WINEPREFIX")/absent-com$n" /f >/dev/null
  done
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  WINEDEBUG=-all wineboot -u >/dev/null 2>&1
  echo "$COM_LINK" >"$WINEPREFIX/rp58-ports"
fi
# One Wine server for all the runs, and its services started now with
# their output elsewhere: started by a test program, they would inherit its
# output and keep ctest (and the comparisons) waiting for its end.
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
wineserver -p >/dev/null 2>&1
"$WINE_RUN" cmd /c exit </dev/null >/dev/null 2>&1

echo "=== windows: core tests under Wine ==="
(cd "$WBUILD" && ctest --timeout 300 -LE windows-radio --output-on-failure) >"$WORK/ctest.log" 2>&1
if grep -q '100% tests passed' "$WORK/ctest.log"; then
  pass "ctest: $(grep -E 'tests passed' "$WORK/ctest.log")"
else
  fail "ctest" "$(grep -E 'Failed|tests passed' "$WORK/ctest.log" | tail -n 5)"
  cat "$WORK/ctest.log"
fi

echo "=== windows: Win32 serial port on COM1 ==="
start_sim
if (cd "$WORK" && RP58_TEST_COM=COM1 timeout 120 "$WINE_RUN" \
    "$WBUILD/tests/windows/test_windows_serial.exe" >"$WORK/serial.log" 2>&1); then
  pass "test_windows_serial: $(grep -E '^\[  PASSED  \]' "$WORK/serial.log")"
else
  fail "test_windows_serial" "$(grep -E 'Failure|FAILED' "$WORK/serial.log" | head -n 10)"
  cat "$WORK/serial.log"
fi
stop_sim

# One end-to-end case: NAME, the radio's options, then -- and the CLI's
# arguments, in which @PORT@ stands for the port and @DIR@ for the case's
# folder. Both programs run in a folder of their own against a fresh radio
# each; their exit codes and what they print must be the same (with the
# port's names made one), and where the radio saves its image, the saved
# images too.
cli_case() {
  local name=$1; shift
  local sim_args=()
  while [ "$1" != "--" ]; do sim_args+=("$1"); shift; done; shift
  local side rc_linux="" rc_windows="" args=()
  for side in linux windows; do
    local dir=$WORK/$name-$side
    mkdir -p "$dir/archive"
    cp "$WORK/doc.p58" "$dir/doc.p58"
    start_sim --save "$dir/radio.p58" "${sim_args[@]}"
    args=()
    for a in "$@"; do
      a=${a//@DIR@/.}
      if [ "$side" = linux ]; then a=${a//@PORT@/$PTY}; else a=${a//@PORT@/COM1}; fi
      args+=("$a")
    done
    local rc
    if [ "$side" = linux ]; then
      (cd "$dir" && XDG_DATA_HOME="$dir/archive" timeout 60 "$CLI_NATIVE" --lang en "${args[@]}" \
        </dev/null >out.txt 2>err.txt)
      rc=$?
      rc_linux=$rc
    else
      (cd "$dir" && LOCALAPPDATA='Z:'"${dir//\//\\}"'\archive' timeout 60 "$WINE_RUN" "$CLI_EXE" \
        --lang en "${args[@]}" </dev/null >out.txt 2>err.txt)
      rc=$?
      rc_windows=$rc
    fi
    stop_sim
    # One spelling of the port, the archive and line ends.
    for f in out.txt err.txt; do
      sed -e 's/\r$//' -e "s|$PTY|PORT|g" -e 's|COM1|PORT|g' \
        -e 's|Read kept in the archive: .*|Read kept in the archive|' \
        -e 's|读取已存档：.*|读取已存档|' "$dir/$f" >"$dir/$f.norm"
    done
  done
  local L=$WORK/$name-linux W=$WORK/$name-windows problems=()
  [ "$rc_linux" = "$rc_windows" ] || problems+=("exit status: Linux $rc_linux, Windows $rc_windows")
  cmp -s "$L/out.txt.norm" "$W/out.txt.norm" || problems+=("standard output differs:" "$(diff "$L/out.txt.norm" "$W/out.txt.norm" | head -n 8)")
  cmp -s "$L/err.txt.norm" "$W/err.txt.norm" || problems+=("messages differ:" "$(diff "$L/err.txt.norm" "$W/err.txt.norm" | head -n 8)")
  if [ -f "$L/radio.p58" ] || [ -f "$W/radio.p58" ]; then
    cmp -s "$L/radio.p58" "$W/radio.p58" || problems+=("the radio was written differently")
  fi
  for f in read.p58; do
    if [ -f "$L/$f" ] || [ -f "$W/$f" ]; then
      cmp -s "$L/$f" "$W/$f" || problems+=("$f differs")
    fi
  done
  if [ -n "${EXPECT_RC:-}" ] && [ "$rc_windows" != "$EXPECT_RC" ]; then
    problems+=("Windows exit status $rc_windows, expected $EXPECT_RC: $(tail -n 2 "$W/err.txt")")
  fi
  if [ ${#problems[@]} -eq 0 ]; then pass "$name (exit $rc_windows)"; else fail "$name" "${problems[@]}"; fi
}

echo "=== windows: rp58-cli.exe on COM1 against the virtual radio ==="
"$CLI_NATIVE" new "$WORK/doc.p58" >/dev/null
EXPECT_RC=0 cli_case read                                   -- read --device @PORT@ @DIR@/read.p58
EXPECT_RC=0 cli_case read-after-poll --answer poll --poll-delay 300 -- read --device @PORT@ @DIR@/read.p58
EXPECT_RC=0 cli_case write-checked                          -- write --device @PORT@ doc.p58
EXPECT_RC=0 cli_case write-verified --reads-after-write 1   -- write --verify --device @PORT@ doc.p58
EXPECT_RC=1 cli_case verify-finds-a-wrong-byte --store-wrong 100 --reads-after-write 1 -- write --verify --device @PORT@ doc.p58
EXPECT_RC=1 cli_case read-bad-sum --bad-sum                 -- read --device @PORT@ @DIR@/read.p58
EXPECT_RC=0 cli_case read-retried-after-silence --silence-after 100 -- read --device @PORT@ @DIR@/read.p58
EXPECT_RC= cli_case read-junk-first --junk 3               -- read --device @PORT@ @DIR@/read.p58
EXPECT_RC=1 cli_case write-refused --refuse-write           -- write --device @PORT@ doc.p58
EXPECT_RC=0 cli_case write-retried-when-unanswered --silent-writes 1 -- write --device @PORT@ doc.p58
EXPECT_RC=1 cli_case write-other-hardware --identity 01,02,03,04,05 -- write --device @PORT@ doc.p58
EXPECT_RC=0 cli_case doctor-radio-answers                   -- doctor --device @PORT@ --wait 2

# The doctor and the port list on a port that is not there (COM2 mapped to
# a COM9 that Windows does not have): Windows' own words.
dir=$WORK/no-port && mkdir -p "$dir"
printf '[Devices]\r\nCOM2=COM9\r\n' >"$dir/RP58Win.ini"
(cd "$dir" && timeout 60 "$WINE_RUN" "$CLI_EXE" --lang en doctor --device COM2 </dev/null 2>&1 |
  tr -d '\r' >out.txt)
rc=$?
if [ "$rc" -eq 1 ] && grep -q "no such device" "$dir/out.txt" && grep -q "Device Manager" "$dir/out.txt"; then
  pass "doctor-no-port (exit 1)"
else
  fail "doctor-no-port" "exit $rc" "$(cat "$dir/out.txt")"
fi
start_sim
(cd "$dir" && timeout 60 "$WINE_RUN" "$CLI_EXE" --lang en ports </dev/null 2>&1 | tr -d '\r' >ports.txt)
rc=$?
stop_sim
if [ "$rc" -eq 0 ] && grep -qx 'COM1  COM1' "$dir/ports.txt"; then
  pass "ports (COM1 listed)"
else
  fail "ports" "exit $rc" "$(cat "$dir/ports.txt")"
fi

echo "windows: ${PASSED} passed, ${FAILED} failed"
[ "$FAILED" -eq 0 ]

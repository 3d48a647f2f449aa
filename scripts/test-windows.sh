#!/usr/bin/env bash
# The Windows stage of the tests: the core and command-line tests, and the
# Windows branches, cross-built with MinGW-w64 (no desktop tool: its widget
# tests stay on Linux) and run under Wine, the serial ones against the
# virtual radio running natively (tests/windows/run.sh). Uses the native
# build in build/default for the virtual radio and the Linux CLI it is
# compared with, and builds just those two there when that build is absent.
set -euo pipefail
RP58_WIN_QT=0 source "$(dirname "$0")/windows-env.sh"
JOBS=${JOBS:-$(nproc)}
TESTS=$WIN_DIR/tests
NATIVE=${RP58_NATIVE_BUILD:-$ROOT/build/default}

if [ ! -x "$NATIVE/tools/radiosim/rp58-radiosim" ] || [ ! -x "$NATIVE/tools/cli/rp58-cli" ]; then
  echo "=== native virtual radio and CLI ==="
  cmake -S "$ROOT" -B "$NATIVE" -G Ninja -DRP58_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$NATIVE" -j "$JOBS" --target rp58-radiosim rp58-cli
fi

echo "=== windows build (tests) ==="
cmake -S "$ROOT" -B "$TESTS" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE_RUN" \
  -DCMAKE_BUILD_TYPE=Release -DRP58_GUI=OFF -DRP58_BENCH=OFF >/dev/null
cmake --build "$TESTS" -j "$JOBS"

echo "=== windows tests ==="
bash "$ROOT/tests/windows/run.sh" "$TESTS" "$NATIVE" "$WINE_RUN"

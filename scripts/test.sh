#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal
# build, once more under AddressSanitizer + UndefinedBehaviorSanitizer, the
# thread-using tests under ThreadSanitizer, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
JOBS=$(nproc)
export QT_QPA_PLATFORM=offscreen

run() {  # run NAME CTEST-ARGS... -- CMAKE-ARGS...
  local name=$1; shift
  local ctest_args=()
  while [ "$1" != "--" ]; do ctest_args+=("$1"); shift; done; shift
  echo "=== ${name} build ==="
  cmake -S . -B "build/${name}" -G Ninja -DRP58_BENCH=OFF "$@" >/dev/null
  cmake --build "build/${name}" -j "${JOBS}"
  echo "=== ${name} tests ==="
  (cd "build/${name}" && ctest --output-on-failure -j "${JOBS}" --timeout 300 "${ctest_args[@]}") \
    | tee "build/${name}/ctest.log"
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "build/${name}/ctest.log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    local failed total
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
    PASSED=$((PASSED + total - failed))
    FAILED=$((FAILED + failed))
  fi
}
PASSED=0
FAILED=0

run default -- -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=${PWD}/scripts/lsan.supp" \
  run asan -- -DCMAKE_BUILD_TYPE=Debug -DRP58_SANITIZE=address,undefined
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  run tsan -L tsan -- -DCMAKE_BUILD_TYPE=Debug -DRP58_SANITIZE=thread -DRP58_GUI=OFF
# The threaded GUI tests too. Qt is not instrumented: its own allocations and
# copies are not watched (ignore_noninstrumented_modules), ours still are.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1" \
  run tsan-gui -L tsan -- -DCMAKE_BUILD_TYPE=Debug -DRP58_SANITIZE=thread
run fuzz -L fuzz -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DRP58_FUZZ=ON -DRP58_GUI=OFF -DRP58_TESTS=OFF
# Windows: the core, CLI and Windows-branch tests cross-built with MinGW-w64
# and run under Wine, the serial ones against the virtual radio.
echo "=== windows stage ==="
mkdir -p build
bash scripts/test-windows.sh 2>&1 | tee build/windows-stage.log
line=$(grep -E '^windows: [0-9]+ passed, [0-9]+ failed' build/windows-stage.log | tail -n 1)
PASSED=$((PASSED + $(sed -E 's/^windows: ([0-9]+) passed.*/\1/' <<<"$line")))
FAILED=$((FAILED + $(sed -E 's/.* ([0-9]+) failed.*/\1/' <<<"$line")))
echo "${PASSED} passed, ${FAILED} failed"

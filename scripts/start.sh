#!/usr/bin/env bash
# Installs what is missing, builds, and starts the tool.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRP58_TESTS=OFF -DRP58_BENCH=OFF >/dev/null
cmake --build build/app -j "$(nproc)"
exec build/app/tools/cli/rp58-cli --help

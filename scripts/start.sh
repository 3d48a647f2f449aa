#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop tool rp58win in the
# directory this script was called from (its RP58Win.ini lives there).
# Arguments go to rp58win: a document path, or /m for the service mode.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "$0")/.."
repo=$PWD
bash scripts/setup.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRP58_TESTS=OFF -DRP58_BENCH=OFF >/dev/null
cmake --build build/app -j "$(nproc)"
cd "$caller_dir"
exec "$repo/build/app/src/app/rp58win" "$@"

#!/usr/bin/env bash
# Builds the tools and starts rp58win with a virtual radio on COM1, so that
# Radio > Upload and Download work at once. rp58-radiosim answers like a radio
# that has been switched off and on (the power-on poll) at the wire rate, and
# rp58win runs in build/try, whose RP58Win.ini maps COM1 to it. The virtual
# radio keeps what it was written in build/try/radio.p58. Arguments go to
# rp58win; closing the tool stops the virtual radio.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
bash scripts/setup.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRP58_TESTS=OFF -DRP58_BENCH=OFF >/dev/null
cmake --build build/app -j "$(nproc)"

try=$repo/build/try
radio=$try/radio.p58
device=$try/radio
ini=$try/RP58Win.ini
mkdir -p "$try"
[ -f "$radio" ] || build/app/tools/cli/rp58-cli new "$radio" >/dev/null

build/app/tools/radiosim/rp58-radiosim --link "$device" --answer poll --pace \
  --image "$radio" --save "$radio" >/dev/null &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "$device" ] && break
  sleep 0.1
done
[ -e "$device" ] || { echo "start.sh: the virtual radio did not start" >&2; exit 1; }

if [ ! -f "$ini" ]; then
  printf '[Initialize]\nCOM_PORT=1\n[Devices]\nCOM1=%s\n' "$device" >"$ini"
elif ! grep -qxF "COM1=$device" "$ini"; then
  echo "start.sh: $ini no longer maps COM1 to the virtual radio ($device);" \
    "choose it again under File > 设置" >&2
fi
cd "$try"
"$repo/build/app/src/app/rp58win" "$@"

#!/usr/bin/env bash
# Builds the tools and starts rp58win with a virtual radio on COM1, so that
# Radio > Upload and Download work at once. rp58-radiosim answers like a radio
# that has been switched off and on (the power-on poll) at the wire rate, and
# rp58win runs in build/try, whose RP58Win.ini maps COM1 to it. The virtual
# radio starts programmed with the channels of scripts/demo-radio.csv and
# keeps what it was written in build/try/radio.p58. Arguments go to rp58win;
# closing the tool stops the virtual radio. A second start while one runs
# leaves the first one's virtual radio alone and brings its tool to the front.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

say() {  # say ENGLISH CHINESE: one line on stderr in the locale's language
  case "${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}" in
    zh*) echo "start.sh: $2" >&2 ;;
    *) echo "start.sh: $1" >&2 ;;
  esac
}

# A desktop program: without a display Qt would abort after the whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  say "rp58win is a desktop program and needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set. Run this in a terminal of your desktop (or over ssh -X). The tests need no display: bash scripts/test.sh" \
      "rp58win 是桌面程序，需要图形桌面，但 DISPLAY 和 WAYLAND_DISPLAY 都未设置。请在桌面的终端中运行（或通过 ssh -X）。测试不需要显示器：bash scripts/test.sh"
  exit 1
fi

app=${RP58_APP_BUILD:-}
if [ -z "$app" ]; then
  bash scripts/setup.sh run
  app=$repo/build/app
  cmake -S . -B "$app" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRP58_TESTS=OFF -DRP58_BENCH=OFF >/dev/null
  cmake --build "$app" -j "$(nproc)"
fi

try=${RP58_TRY:-$repo/build/try}
radio=$try/radio.p58
device=$try/radio
ini=$try/RP58Win.ini
mkdir -p "$try"

# One virtual radio per try folder: the first start holds the lock while it runs.
exec 9>"$try/start.lock"
if ! flock -n 9; then
  say "another start.sh is running; its virtual radio ($device) stays, and its rp58win comes to the front" \
      "另一个 start.sh 正在运行；它的虚拟电台（$device）保留，它的 rp58win 被带到前台"
  exec 9>&-
  cd "$try"
  exec "$app/src/app/rp58win" "$@"
fi

if [ ! -f "$radio" ]; then
  "$app/tools/cli/rp58-cli" new "$try/.blank.p58" >/dev/null 9>&-
  "$app/tools/cli/rp58-cli" import-csv "$try/.blank.p58" "$repo/scripts/demo-radio.csv" "$radio" >/dev/null 9>&-
  rm -f "$try/.blank.p58"
fi

"$app/tools/radiosim/rp58-radiosim" --link "$device" --answer poll --pace \
  --image "$radio" --save "$radio" >/dev/null 9>&- &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "$device" ] && break
  sleep 0.1
done
[ -e "$device" ] || { say "the virtual radio did not start" "虚拟电台未能启动"; exit 1; }

if [ ! -f "$ini" ]; then
  printf '[Initialize]\nCOM_PORT=1\n[Devices]\nCOM1=%s\n' "$device" >"$ini"
elif ! grep -qxF "COM1=$device" "$ini"; then
  say "$ini no longer maps COM1 to the virtual radio ($device); choose it again under File > Configure" \
      "$ini 中的 COM1 不再指向虚拟电台（$device）；请在 文件 > 设置 中重新选择"
fi
cd "$try"
"$app/src/app/rp58win" "$@" 9>&-

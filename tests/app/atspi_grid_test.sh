#!/usr/bin/env bash
# The AT-SPI check of the running tool (atspi_grid_test.py) in both
# languages: a virtual X server, a session bus of its own (the AT-SPI bus
# starts on it), a virtual radio with demo channels on COM1. Skipped (77)
# where Xvfb, dbus-run-session or pyatspi is missing or the bus cannot start.
# Usage: atspi_grid_test.sh RP58WIN RP58-CLI RP58-RADIOSIM SOURCE-DIR
set -u
rp58win=$(realpath "$1") cli=$(realpath "$2") radiosim=$(realpath "$3") source_dir=$4
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for tool in Xvfb dbus-run-session "$python"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is missing"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of the server's own choosing.
exec 8<> <(:)
Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=
for _ in $(seq 50); do
  read -t 0.2 -u 8 display && break
done
[ -n "$display" ] || { echo "skipped: Xvfb did not start"; exit 77; }
export DISPLAY=:$display
# A window manager, so that the tool's window is the active one and its
# menu and dialog keys work as on a desktop.
if command -v openbox >/dev/null; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
fi

"$cli" new "$work/blank.p58" >/dev/null || { echo "FAIL: rp58-cli new"; exit 1; }
"$cli" import-csv "$work/blank.p58" "$source_dir/scripts/demo-radio.csv" "$work/radio.p58" >/dev/null ||
  { echo "FAIL: rp58-cli import-csv"; exit 1; }
"$radiosim" --link "$work/radio" --image "$work/radio.p58" >"$work/radiosim.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "$work/radio" ] && break; sleep 0.1; done

status=0
for lang in zh en; do
  dir=$work/$lang
  mkdir -p "$dir/runtime" "$dir/home"
  chmod 700 "$dir/runtime"
  printf '[Initialize]\nCOM_PORT=1\nLanguage=%s\n[Devices]\nCOM1=%s\n' "$lang" "$work/radio" \
    >"$dir/RP58Win.ini"
  (cd "$dir" && HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home" \
     XDG_DATA_HOME="$dir/home" timeout -k 5 120 dbus-run-session -- \
     "$python" "$here/atspi_grid_test.py" "$rp58win" "$lang" >"$dir/stdout.log" 2>"$dir/stderr.log")
  rc=$?
  if [ $rc -eq 77 ]; then echo "skipped: the accessibility bus did not start"; exit 77; fi
  cat "$dir/stdout.log"
  [ $rc -eq 0 ] || { status=1; grep -v 'fd limit\|Activating service\|Successfully activated\|SpiRegistry' "$dir/stderr.log" | tail -20; }
done
exit $status

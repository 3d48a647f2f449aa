# Sourced by build-windows.sh and test-windows.sh: the packages, the Qt for
# MinGW-w64 unpacked (or built) into the build folder, a Wine prefix of the
# build's own, and the wine-run wrapper that runs a Windows program with the
# MinGW runtime and Qt on its DLL path.
# Sets ROOT, WIN_DIR, QT_MINGW, WINEPREFIX, WINE_RUN, VERSION. RP58_WIN_QT=0
# skips the Qt (the tests need none).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"
bash scripts/setup.sh
bash scripts/setup-windows.sh
WIN_DIR=${RP58_WIN_DIR:-$ROOT/build/windows}
mkdir -p "$WIN_DIR"
WIN_DIR=$(cd "$WIN_DIR" && pwd)
VERSION=$(sed -nE 's/^project\(RP58Win VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)

# Qt 6.4.2 qtbase for MinGW-w64: the archive in ../shared/windows (read-only
# in CI, so unpacked here), else built from Debian's qt6-base source.
QT_MINGW=$WIN_DIR/qt-mingw
QT_ARCHIVE=$ROOT/../shared/windows/qt6.4.2-mingw-w64-x86_64.tar.xz
if [ "${RP58_WIN_QT:-1}" != 0 ] && [ ! -f "$QT_MINGW/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  if [ -f "$QT_ARCHIVE" ]; then
    echo "Unpacking $(basename "$QT_ARCHIVE")"
    rm -rf "$QT_MINGW"
    tar -C "$WIN_DIR" -xJf "$QT_ARCHIVE"
  else
    echo "No ../shared/windows/$(basename "$QT_ARCHIVE"): building Qt for MinGW-w64 from Debian's"
    echo "qt6-base source. This takes a while (about 5 minutes on 14 cores, far longer on 2)."
    bash packaging/windows/build-qt-mingw.sh "$WIN_DIR/qt-source" "$QT_MINGW"
  fi
fi

# Wine: a prefix of our own, quiet, without the Mono and Gecko installers.
export WINEPREFIX=$WIN_DIR/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
WINE_RUN=$WIN_DIR/wine-run
cat > "$WINE_RUN" <<WRAP
#!/bin/sh
# Runs a Windows program of this build under Wine.
export WINEPREFIX="$WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib;$QT_MINGW/bin"
exec wine "\$@"
WRAP
chmod +x "$WINE_RUN"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
fi

#!/usr/bin/env bash
# Cross-builds the desktop tool and rp58-cli for Windows x86-64 with
# MinGW-w64 and Qt 6.4.2 (../shared/windows, else built first), and makes
#   build/windows/rp58win-<version>-windows-x86_64.zip        (unpack and run)
#   build/windows/rp58win-<version>-windows-x86_64-setup.exe  (NSIS installer)
# The band templates are made by running the Windows build of their maker
# under Wine. RP58_WIN_DIR moves the build folder; JOBS sets the parallelism.
set -euo pipefail
source "$(dirname "$0")/windows-env.sh"
JOBS=${JOBS:-$(nproc)}
BUILD=$WIN_DIR/build

echo "=== windows build ==="
cmake -S "$ROOT" -B "$BUILD" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$QT_MINGW/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE_RUN" \
  -DCMAKE_BUILD_TYPE=Release -DRP58_TESTS=OFF -DRP58_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target rp58win rp58-cli rp58-templates

# The folder the zip holds and the installer installs.
NAME=rp58win-$VERSION-windows-x86_64
STAGE=$WIN_DIR/stage/$NAME
rm -rf "$WIN_DIR/stage"
mkdir -p "$STAGE/plugins/platforms" "$STAGE/plugins/styles" "$STAGE/plugins/imageformats" \
  "$STAGE/translations"
STRIP=x86_64-w64-mingw32-strip
cp "$BUILD/src/app/rp58win.exe" "$BUILD/tools/cli/rp58-cli.exe" "$STAGE/"
"$STRIP" "$STAGE/rp58win.exe" "$STAGE/rp58-cli.exe"
for m in Core Gui Widgets PrintSupport; do cp "$QT_MINGW/bin/Qt6$m.dll" "$STAGE/"; done
cp "$QT_MINGW/plugins/platforms/qwindows.dll" "$STAGE/plugins/platforms/"
cp "$QT_MINGW/plugins/styles/qwindowsvistastyle.dll" "$STAGE/plugins/styles/"
cp "$QT_MINGW/plugins/imageformats/qico.dll" "$STAGE/plugins/imageformats/"
cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
  /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll \
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$STAGE/"
# Qt's own texts (buttons, file and print dialogs) in Chinese.
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$STAGE/translations/"
cp "$ROOT/packaging/windows/qt.conf" "$STAGE/"
cp "$BUILD"/templates/RP58*.p58 "$STAGE/"
cp "$ROOT/LICENSE" "$STAGE/LICENSE.txt"
sed 's/$/\r/' "$ROOT/packaging/windows/README.txt" > "$STAGE/README.txt"

find "$STAGE" -name '*.dll' -exec "$STRIP" --strip-unneeded {} +

# Every DLL a program or plugin loads is either in the folder or Windows' own.
missing=0
while IFS= read -r -d '' binary; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'); do
    case "$dll" in
      lib*.dll|Qt6*.dll) [ -f "$STAGE/$dll" ] || { echo "$binary needs $dll"; missing=1; } ;;
    esac
  done
done < <(find "$STAGE" \( -name '*.exe' -o -name '*.dll' \) -print0)
[ "$missing" -eq 0 ] || { echo "build-windows: DLLs missing from the package" >&2; exit 1; }

ZIP=$WIN_DIR/$NAME.zip
rm -f "$ZIP"
(cd "$WIN_DIR/stage" && TZ=UTC find "$NAME" -exec touch -d "@${SOURCE_DATE_EPOCH:-0}" {} + &&
  find "$NAME" -print | LC_ALL=C sort | zip -q -X -9 "$ZIP" -@)

# The installer removes exactly the files it installed.
FILELIST=$WIN_DIR/uninstall-files.nsh
(cd "$STAGE" && {
  find . -type f | LC_ALL=C sort | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|^|  Delete "$INSTDIR\\|' -e 's|$|"|'
  find . -mindepth 1 -type d | LC_ALL=C sort -r | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|^|  RMDir "$INSTDIR\\|' -e 's|$|"|'
}) > "$FILELIST"
SETUP=$WIN_DIR/$NAME-setup.exe
makensis -V2 -DVERSION="$VERSION" -DSTAGE="$STAGE" -DICON="$BUILD/packaging/windows/rp58win.ico" \
  -DFILELIST="$FILELIST" -DOUTFILE="$SETUP" "$ROOT/packaging/windows/rp58win.nsi"

# The installer under Wine: a silent install, what it made, a silent
# uninstall, what is left.
echo "=== installer check under Wine ==="
"$WINE_RUN" wineboot >/dev/null 2>&1 </dev/null || true
INSTDIR_UNIX=$("$WINE_RUN" winepath -u 'C:\rp58win-installer-check' 2>/dev/null | tr -d '\r')
INSTDIR_UNIX=${INSTDIR_UNIX%/}
rm -rf "$INSTDIR_UNIX"
"$WINE_RUN" "$SETUP" /S '/D=C:\rp58win-installer-check' </dev/null >/dev/null 2>&1
check=0
for f in rp58win.exe rp58-cli.exe Qt6Core.dll plugins/platforms/qwindows.dll RP58vhf1.p58 uninstall.exe; do
  [ -f "$INSTDIR_UNIX/$f" ] || { echo "not installed: $f"; check=1; }
done
"$WINE_RUN" reg query 'HKCU\Software\Classes\.P58' 2>/dev/null | grep -q 'RP58.Document' ||
  { echo "no .P58 association"; check=1; }
"$WINE_RUN" reg query 'HKCU\Software\Classes\RP58.Document' 2>/dev/null | grep -q 'RP58 Document' ||
  { echo "no RP58.Document type"; check=1; }
# The uninstaller copies itself away and returns at once: wait for it.
"$WINE_RUN" "C:\rp58win-installer-check\uninstall.exe" /S </dev/null >/dev/null 2>&1
for _ in $(seq 100); do [ -e "$INSTDIR_UNIX" ] || break; sleep 0.2; done
[ ! -e "$INSTDIR_UNIX" ] || { echo "uninstall left $INSTDIR_UNIX"; check=1; }
if "$WINE_RUN" reg query 'HKCU\Software\Classes\RP58.Document' >/dev/null 2>&1; then
  echo "uninstall left the RP58.Document type"; check=1
fi
[ "$check" -eq 0 ] || { echo "build-windows: the installer check failed" >&2; exit 1; }
echo "installs and uninstalls under Wine"

echo "$ZIP ($(du -k "$ZIP" | cut -f1) KiB)"
echo "$SETUP ($(du -k "$SETUP" | cut -f1) KiB)"

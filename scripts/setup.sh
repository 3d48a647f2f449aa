#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing: with "run", only what
# building and running the tools needs (scripts/start.sh); without it, also
# what the tests need (scripts/test.sh); with "windows", what the Windows
# build and its Wine tests need (scripts/setup-windows.sh).
set -euo pipefail
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libfontconfig-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl1-mesa-dev
  fonts-liberation fonts-wqy-microhei python3-fonttools
  zlib1g-dev  # the support bundle's gzip
)
TEST_PACKAGES=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth poppler-utils lintian desktop-file-utils appstream
  dbus-x11 at-spi2-core python3-pyatspi openbox  # the screen-reader test over AT-SPI
  libreoffice-calc-nogui  # the CSV round trip through a spreadsheet (about 40 s to install)
  chirp  # CHIRP's own CSV reader judges the CHIRP export (22 MB, about 20 s)
)
WINDOWS_PACKAGES=(  # MinGW-w64 (posix threads), Wine, NSIS, the icon's SVG renderer, zip
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64 nsis librsvg2-bin zip xz-utils
)
case "${1:-all}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  all) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  windows) PACKAGES=("${WINDOWS_PACKAGES[@]}") ;;
  *) echo "usage: setup.sh [run|all|windows]" >&2; exit 2 ;;
esac
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

#!/bin/sh
# Installs the Debian packages the build, the tests, the screenshots, the report
# checks, the package checks and the fuzz and sanitizer builds need.
# Does nothing when every package is already there.
set -eu

PACKAGES="cmake ninja-build g++ make
qt6-base-dev qt6-svg-dev libgl-dev libqcustomplot-dev
libgtest-dev libgmock-dev libbenchmark-dev
pkg-config libzip-dev libpugixml-dev python3-openpyxl
xvfb xauth fonts-liberation qt6-translations-l10n
clang-14 libclang-rt-14-dev llvm-14
poppler-utils lintian appstream desktop-file-utils dpkg-dev file"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing

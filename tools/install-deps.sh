#!/bin/sh
# Installs the Debian packages the build, the tests and the screenshots need.
# Does nothing when every package is already there.
set -eu

PACKAGES="cmake ninja-build g++ make
qt6-base-dev libgl-dev libqcustomplot-dev
libgtest-dev libgmock-dev libbenchmark-dev
pkg-config libzip-dev libpugixml-dev python3-openpyxl
xvfb xauth fonts-liberation"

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

#!/bin/sh
# Builds the package into a scratch folder and unpacks it there; it is never installed.
# Arguments: the cpack program, the package configuration, the scratch folder, the package
# file cpack makes there.
set -eu
cpack=$1 config=$2 scratch=$3 package=$4
rm -rf "$scratch"
"$cpack" --config "$config" -B "$scratch"
dpkg-deb -x "$package" "$scratch/root"

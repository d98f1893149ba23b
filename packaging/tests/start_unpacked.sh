#!/bin/sh
# Starts the unpacked program offscreen with a scratch HOME and shows, through its file log,
# that it reads its shipped catalogue from the installed layout and keeps the catalogue it
# writes in the user's data folder. Stops the program once that is logged.
# Arguments: the unpacked root, the package name.
set -eu
root=$1 package=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
log=$home/start.log
HOME=$home QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="casing_check.files.info=true" \
    "$root/usr/bin/casing_check" >"$log" 2>&1 &
program=$!

shipped="shipped file base_cols_default.ini read from $root/usr/share/$package/base_cols_default.ini"
own="own file base_cols.ini kept at $home/.local/share/$package/base_cols.ini"
waited=0
while ! grep -qF "$shipped" "$log"; do
    if ! kill -0 "$program" 2>/dev/null || [ "$waited" -ge 300 ]; then
        break
    fi
    sleep 0.1
    waited=$((waited + 1))
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true

cat "$log"
grep -qF "$own" "$log" || { echo "expected: $own"; exit 1; }
grep -qF "$shipped" "$log" || { echo "expected: $shipped"; exit 1; }

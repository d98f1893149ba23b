#!/bin/sh
# Runs a command as an ordinary user: for root every folder is writable, so a check of a
# read-only folder would prove nothing. Any other user runs it unchanged.
set -eu
if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
fi
exec "$@"

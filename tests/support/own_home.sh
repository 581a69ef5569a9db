#!/bin/sh
# Runs a test (the rest of the arguments) with the home folder and every XDG folder in a fresh
# folder of its own, $1, so that nothing the test or a library under it writes (settings, locks,
# the trash, caches, sockets) reaches the user's.
set -e
home=$1
shift
rm -rf "$home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" "$home/.run"
chmod 700 "$home/.run"
HOME=$home
XDG_CONFIG_HOME=$home/.config
XDG_DATA_HOME=$home/.local/share
XDG_STATE_HOME=$home/.local/state
XDG_CACHE_HOME=$home/.cache
XDG_RUNTIME_DIR=$home/.run
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR
exec "$@"

#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building, running and testing the program (both
# README commands install all three lists, so that a machine set up to run it can test it too).
set -euo pipefail
# The compiler, the build tool and the libraries the program is built against.
build=(cmake g++ make qt6-base-dev libgl-dev)
# What the running program needs beyond Qt's libraries: Qt's own Japanese dialog texts, the
# Japanese fonts, and the session bus its desktop services (notifications, the trash) live on.
run=(qt6-translations-l10n fonts-noto-cjk fonts-morisawa-bizud-gothic dbus)
# The tests' real parts: an X server with a window manager and the tools to drive it, the
# accessibility bus with its Python client and a screen reader, the desktop-entry checker,
# the PDF reader the print tests read their pages with, and strace.
test=(poppler-utils desktop-file-utils xvfb xauth xdotool openbox x11-utils
      at-spi2-core python3-pyatspi orca strace)
missing=()
for p in "${build[@]}" "${run[@]}" "${test[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

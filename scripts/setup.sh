#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building and running the program.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-translations-l10n fonts-noto-cjk libgl-dev dbus poppler-utils
          fonts-morisawa-bizud-gothic desktop-file-utils xvfb xauth xdotool openbox x11-utils
          at-spi2-core strace
          python3-pyatspi orca)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Fresh Debian machine to running program: install, build, start.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
exec "${BUILD_DIR:-build}/zumok" "$@"

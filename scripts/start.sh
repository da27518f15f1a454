#!/usr/bin/env bash
# Builds Torvel, installs it into install/ (or the folder given) and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
prefix="$(realpath -m "${1:-install}")"
cmake --install build --prefix "$prefix" >/dev/null
cd "$prefix"
exec ./Torvel

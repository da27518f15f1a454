#!/usr/bin/env bash
# Builds Torvel, installs it into install/ (or the folder given) and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
# The programs only: the tests are built by scripts/test.sh.
bash scripts/build.sh programme
prefix="$(realpath -m "${1:-install}")"
cmake --install build --prefix "$prefix" >/dev/null
cd "$prefix"
exec ./Torvel

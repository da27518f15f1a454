#!/usr/bin/env bash
# Configures and builds Torvel into build/ (ccache keeps rebuilds short): every target, or
# the targets named (build.sh programme: the programs of an installation only).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/torvel-ccache}"
# Room for the plain and the sanitizer build of several clones.
ccache --max-size=20G >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build ${1:+--target "$@"}

#!/usr/bin/env bash
# Configures and builds Torvel into build/ (ccache keeps rebuilds short): every target, or
# the targets named (build.sh programme: the programs of an installation only).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/torvel-ccache}"
# Room for the plain and the sanitizer build of several clones.
ccache --max-size=20G >/dev/null
# In CI a warning in the project's own code fails the build.
warnings_as_errors=OFF
if [[ "${CI:-}" == true ]]; then warnings_as_errors=ON; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVEL_WARNINGS_AS_ERRORS=$warnings_as_errors >/dev/null
cmake --build build ${1:+--target "$@"}

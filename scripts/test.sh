#!/usr/bin/env bash
# Builds Torvel and runs every test headless; then builds the folders below a second time
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs their tests there.
set -euo pipefail
cd "$(dirname "$0")/.."

# Test programs that also run under the sanitizers; a folder joins by adding its program.
sanitized_tests=(
  core_tests common_tests database_tests rules_tests launcher_tests
  sectionengine_tests framesolver_tests project_tests duo_tests optimiser_tests
  solo_tests wheelrail_tests updater_tests rahmen_tests bericht_tests kapitel_tests kranbahn_tests statik_tests ermuedung_tests
)

bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 300)

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/torvel-ccache}"
# float-cast-overflow is not part of GCC's "undefined": a real beyond the range cast to an integer.
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_C_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan -j "$(nproc)" --target "${sanitized_tests[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
labels="^($(IFS='|'; echo "${sanitized_tests[*]}"))\$"
cd build-asan
ctest --output-on-failure -j "$(nproc)" --timeout 600 -L "$labels"

#!/usr/bin/env bash
# Builds Torvel and runs every test headless; then builds the folders below a second time
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs their tests there.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL limit the jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

# Test programs that also run under the sanitizers; a folder joins by adding its program.
sanitized_tests=(
  core_tests common_tests database_tests rules_tests launcher_tests
  sectionengine_tests framesolver_tests project_tests duo_tests optimiser_tests
  solo_tests wheelrail_tests updater_tests rahmen_tests bericht_tests kapitel_tests kranbahn_tests statik_tests ermuedung_tests
  statics_tests drawings_tests motorlauf_tests
)

export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

# Root writes past file modes. As root the tests run without root's rights, as a user's
# programs do, so that the tests of read-only folders and files check what they are meant to;
# the tree stays root's, so the tests read and write it as before. Only the right to give a
# file to another user stays, for the tests of other users' leftovers.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if setpriv --bounding-set=-all,+chown --inh-caps=-all true 2>/dev/null; then
    as_user=(setpriv --bounding-set=-all,+chown --inh-caps=-all --)
  else
    echo "test.sh: root's rights cannot be dropped (setpriv), so the tests of read-only folders and files skip"
  fi
fi

bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# A test that fails is run once more, so that one timing-dependent failure under load does not
# fail the run; its first failure stays in the output.
retry=(--repeat until-pass:2)
(cd build && "${as_user[@]}" ctest --output-on-failure --timeout 300 "${retry[@]}")

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/torvel-ccache}"
# float-cast-overflow is not part of GCC's "undefined": a real beyond the range cast to an integer.
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_C_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan --target "${sanitized_tests[@]}"

# GCC's sanitizer runtime (up to 13) takes a dynamic TLS block that malloc placed 16 bytes into
# a page (libjpeg's, loaded with Qt's image plugins, can land there) for one of an old glibc and
# its leak check dies at the process end on the range it misreads; the leak check stays on, it
# only no longer follows the interception of __tls_get_addr.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
labels="^($(IFS='|'; echo "${sanitized_tests[*]}"))\$"
cd build-asan
# The tests at a real X server run in the plain build only: they drive the same code there by
# keys and clicks, at the pace of the X server, which the sanitizers' slower build would stretch
# past its time limit.
"${as_user[@]}" ctest --output-on-failure --timeout 600 -L "$labels" -LE '^xvfb$' "${retry[@]}"

#!/usr/bin/env bash
# Installs the Debian packages Torvel builds and runs with, when any is missing. The console
# engines link LAPACK, BLAS and the Fortran run time from their static archives (liblapack-dev,
# libblas-dev; gfortran brings libgfortran.a for the compiler's version).
set -euo pipefail
packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev
  liblapack-dev libblas-dev zlib1g-dev libmspack-dev libcurl4-openssl-dev libsodium-dev
  gfortran
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n fonts-liberation poppler-utils openssl python3 xvfb xauth xdotool gcab zip libxtst-dev locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
# The round-trip tests of the project programs run in a German locale too.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

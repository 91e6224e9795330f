#!/usr/bin/env bash
# One entry point for setting up, building, running and testing Pinnwerk on
# Debian 12. Every step installs the Debian packages it needs first.
#
#   ./build.sh run      build and start the program
#   ./build.sh test     build and run the whole test suite
#   ./build.sh asan     the test suite under AddressSanitizer + UBSan
#   ./build.sh stress [EVENTS [SEED]]
#                       the long random-event run (default 200000 events)
#   ./build.sh package  build the Debian package, install it, run it, remove it
#   ./build.sh bench    the benchmarks, one table of measures and floors
#   ./build.sh setup    only install the packages
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

base_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libjpeg62-turbo-dev
  fonts-dejavu-core fonts-liberation2
  libbenchmark-dev
  xvfb xauth
)

# Building and checking the Debian package and the desktop files.
package_packages=(
  desktop-file-utils appstream dpkg-dev file
)
# Only the benchmarks need these: OpenCV gives the flood fill its floor.
bench_packages=(libopencv-dev)

is_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs the given packages that are not installed yet; does nothing when all are.
install_missing() {
  local missing=() p
  for p in "$@"; do
    is_installed "$p" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}

jobs() { nproc 2>/dev/null || echo 2; }

cmd=${1:-}
shift || true
case "$cmd" in
  setup)
    install_missing "${base_packages[@]}"
    ;;
  run)
    install_missing "${base_packages[@]}"
    configure_and_build release
    exec ./build/release/pinnwerk "$@"
    ;;
  test)
    install_missing "${base_packages[@]}"
    configure_and_build release
    ctest --preset release -j "$(jobs)" "$@"
    ;;
  bench)
    install_missing "${base_packages[@]}" "${bench_packages[@]}"
    configure_and_build release
    exec bench/run.sh build/release
    ;;
  asan)
    install_missing "${base_packages[@]}"
    configure_and_build asan
    ctest --preset asan -j "$(jobs)" "$@"
    ;;
  stress)
    install_missing "${base_packages[@]}"
    configure_and_build release
    PINNWERK_STRESS_EVENTS=${1:-200000} PINNWERK_STRESS_SEED=${2:-} QT_QPA_PLATFORM=offscreen \
      ./build/release/tests/test_stress
    ;;
  package)
    install_missing "${base_packages[@]}" "${package_packages[@]}"
    configure_and_build release
    packaging/check_package.sh "$@" build/release
    ;;
  *)
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    exit 2
    ;;
esac

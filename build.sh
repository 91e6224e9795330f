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
#   ./build.sh fuzz [SECONDS]
#                       build the fuzz targets with clang and run each for
#                       SECONDS (default 60) on a fresh seed corpus
#   ./build.sh locales  generate the locales the suite also runs under
#   ./build.sh format   check that every C++ file is formatted as .clang-format says
#   ./build.sh setup    only install the packages
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

base_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libjpeg62-turbo-dev
  fonts-dejavu-core fonts-liberation2
  libbenchmark-dev
  xvfb xauth xdotool
  poppler-utils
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

# The suite also runs under these: digits of another script (Arabic), the
# Turkish dotted and dotless i, and the window's own German.
test_locales=(ar_EG.UTF-8 tr_TR.UTF-8 de_DE.UTF-8)

# Generates those of test_locales the system lacks (Debian's locale-gen).
generate_locales() {
  install_missing locales
  local missing=() name
  for name in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "${name%.UTF-8}.utf8" || missing+=("$name")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Generating locales: ${missing[*]}"
  for name in "${missing[@]}"; do
    if grep -q "^# *$name UTF-8" /etc/locale.gen; then
      "${sudo[@]}" sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
      echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo[@]}" locale-gen >/dev/null
}

fuzz_packages=(clang libclang-rt-14-dev)

# Each target runs on its own corpus folder in build/fuzz/run-<target>, which
# starts from the generated seeds; findings land in build/fuzz/findings.
run_fuzzers() {
  local seconds=${1:-60}
  [[ $seconds =~ ^[0-9]+$ ]] || { echo "fuzz: SECONDS must be a whole number" >&2; exit 2; }
  install_missing "${base_packages[@]}" "${fuzz_packages[@]}"
  cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build/fuzz
  rm -rf build/fuzz/corpus
  build/fuzz/make_seeds build/fuzz/corpus
  mkdir -p build/fuzz/findings
  # A small quarantine keeps the sanitizer's own memory well below the limit;
  # the opened file's reason for refusal goes to stderr, hence close_fd_mask.
  export ASAN_OPTIONS=quarantine_size_mb=32:detect_leaks=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Every input is saved once, and saving syncs to disk: a memory file
  # system makes that cheap.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
  local target corpus status=0
  for target in fuzz_open_bmp fuzz_open_any fuzz_open_marked; do
    corpus=build/fuzz/run-$target
    mkdir -p "$corpus"
    case $target in
      fuzz_open_bmp) cp -n build/fuzz/corpus/bmp/* "$corpus"/ ;;
      fuzz_open_any) cp -n build/fuzz/corpus/any/* "$corpus"/ ;;
      fuzz_open_marked) cp -n build/fuzz/corpus/marked/* "$corpus"/ ;;
    esac
    echo "== $target for ${seconds}s"
    # The memory limits: the process's own ~110 MB under the sanitizers and
    # the 256 MB a picture may take; a single allocation beyond Qt's own
    # 256 MB allocation limit is a finding too.
    (cd build/fuzz/findings &&
      ../$target -max_total_time="$seconds" -rss_limit_mb=400 -malloc_limit_mb=256 \
        -timeout=25 -close_fd_mask=2 -print_final_stats=1 "../run-$target") || status=1
  done
  return $status
}

cmd=${1:-}
shift || true
case "$cmd" in
  setup)
    install_missing "${base_packages[@]}"
    ;;
  format)
    install_missing clang-format git
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    echo "Every C++ file is formatted as .clang-format says."
    ;;
  locales)
    generate_locales
    ;;
  fuzz)
    run_fuzzers "$@"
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
      QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-7200000} \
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

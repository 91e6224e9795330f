#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

# The packages and locales each step needs, and how they are installed.
# shellcheck source=scripts/setup.sh
source scripts/setup.sh

configure_and_build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}

jobs() { nproc 2>/dev/null || echo 2; }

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
  build/fuzz/own_task_seeds build/fuzz/corpus/own
  mkdir -p build/fuzz/findings
  # A small quarantine keeps the sanitizer's own memory well below the limit;
  # the opened file's reason for refusal goes to stderr, hence close_fd_mask.
  export ASAN_OPTIONS=quarantine_size_mb=32:detect_leaks=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Every input is saved once, and saving syncs to disk: a memory file
  # system makes that cheap.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
  local target corpus status=0 extra
  for target in fuzz_open_bmp fuzz_open_any fuzz_open_marked fuzz_own_task_block; do
    corpus=build/fuzz/run-$target
    mkdir -p "$corpus"
    extra=()
    case $target in
      fuzz_open_bmp) cp -n build/fuzz/corpus/bmp/* "$corpus"/ ;;
      fuzz_open_any) cp -n build/fuzz/corpus/any/* "$corpus"/ ;;
      fuzz_open_marked) cp -n build/fuzz/corpus/marked/* "$corpus"/ ;;
      # An own task is a whole board's bitmap (1.08 MB) before its block.
      fuzz_own_task_block) cp -n build/fuzz/corpus/own/task/* "$corpus"/; extra=(-max_len=1200000) ;;
    esac
    echo "== $target for ${seconds}s"
    # The memory limits: the process's own ~110 MB under the sanitizers and
    # the 256 MB a picture may take; a single allocation beyond Qt's own
    # 256 MB allocation limit is a finding too.
    (cd build/fuzz/findings &&
      ../$target -max_total_time="$seconds" -rss_limit_mb=400 -malloc_limit_mb=256 \
        -timeout=25 -close_fd_mask=2 -print_final_stats=1 "${extra[@]}" "../run-$target") || status=1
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

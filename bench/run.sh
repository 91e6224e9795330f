#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark program, each measure beside its floor in the same
# run, and prints one table of medians and ratios; the table also goes to
# bench/last-run.json. Exit status 1 when a bar is missed.
#
#   bench/run.sh [build folder]       (default: build/release)
#
# REPETITIONS (default 15) sets the repetitions of the micro benchmarks.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-$here/../build/release}
bin=$build/bench
repetitions=${REPETITIONS:-15}
[ -x "$bin/bench_report" ] || { echo "run.sh: no benchmarks in $bin; build the release preset first" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$out}

results=()
for program in board_bench bands_bench big_screen_bench area_bench shapes_bench shapes_window_bench highlight_bench files_bench own_task_bench startup_bench; do
  [ -x "$bin/$program" ] || { echo "($program not built)" >&2; continue; }
  echo "running $program ..." >&2
  # Repetitions are interleaved at random, so a measure and its floor share
  # the machine's ups and downs.
  "$bin/$program" \
    --benchmark_repetitions="$repetitions" \
    --benchmark_min_time=0.05 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$program.json" --benchmark_out_format=json \
    >/dev/null 2>"$out/$program.log" || { cat "$out/$program.log" >&2; exit 2; }
  results+=("$out/$program.json")
done

# A long lesson: its lengths one after the other in one process (each is
# built once), three repetitions; the memory of each length in a process of
# its own, its floor taken before the presses.
if [ -x "$bin/history_bench" ]; then
  echo "running history_bench ..." >&2
  "$bin/history_bench" --benchmark_repetitions=3 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/history_bench.json" --benchmark_out_format=json \
    >/dev/null 2>"$out/history_bench.log" || { cat "$out/history_bench.log" >&2; exit 2; }
  results+=("$out/history_bench.json")
fi
if [ -x "$bin/memory_bench" ]; then
  for steps in 1000 10000 100000; do
    echo "running memory_bench $steps ..." >&2
    "$bin/memory_bench" "$steps" "$out/memory_$steps.json" >&2
    results+=("$out/memory_$steps.json")
  done
fi

echo
echo "Medians of $repetitions repetitions; $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) CPUs"
"$bin/bench_report" --json "$here/last-run.json" "${results[@]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# First paint from outside: each program is started on a fresh Xvfb screen
# of its own run, timed from fork to the first drawing into its window (see
# first_paint_probe.cpp), the programs in turn, and the medians compared.
#
#   bench/first_paint.sh [RUNS] [PROGRAM...]
#
# Without programs: pinnwerk against the bare Qt window with one labelled
# button. Any other X program can be given by name (kig, say), with its
# arguments in one word: 'kig --nofork'. RUNS defaults to 41.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${BUILD:-$here/../build/release}
probe=$build/bench/first_paint_probe
[ -x "$probe" ] || { echo "first_paint.sh: build the release preset first (needs libxcb-damage0-dev)" >&2; exit 2; }
runs=${1:-41}
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$build/pinnwerk" "$build/bench/bare_window")

work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
# One X server for all runs, never reset between them, no window manager;
# a store and runtime folder of their own. The server picks a free display
# and names it once it is ready.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 2; }
export DISPLAY=:$(head -1 "$work/display") XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# One start of each first, not counted: the files are then in the page cache.
for program in "${programs[@]}"; do "$probe" $program >/dev/null; done
for run in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    "$probe" ${programs[$i]} >>"$work/times.$i"
  done
done

stats() { sort -g "$1" | awk '{ a[NR] = $1 } END { printf "%.1f %.1f %.1f\n", a[1], a[int((NR + 1) / 2)], a[NR] }'; }
echo "first paint, ms from fork, $runs starts each in turn (min / median / max):"
read -r _ floor _ < <(stats "$work/times.$((${#programs[@]} - 1))")
for i in "${!programs[@]}"; do
  read -r low median high < <(stats "$work/times.$i")
  printf '  %-60s %7.1f %7.1f %7.1f   %.2fx the last\n' "${programs[$i]}" "$low" "$median" "$high" \
    "$(awk -v a="$median" -v b="$floor" 'BEGIN { print a / b }')"
done

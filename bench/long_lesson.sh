#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long lesson through the real window: under Xvfb, xdotool presses on the
# board's pins as a class would (a colour button every fifth press, which
# ends the band), and the program's resident memory is sampled every 1,000
# presses; then Ctrl+Z walks back through the whole history and Ctrl+Y
# forth again, and the memory is sampled after each walk.
#
#   bench/long_lesson.sh [PROGRAM [PRESSES]]   (build/release/pinnwerk, 10000)
#
# Prints one line per sample: presses, resident MB, MB over the start.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${1:-$here/../build/release/pinnwerk}
presses=${2:-10000}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "long_lesson.sh: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
display=:$((90 + RANDOM % 400))
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM
"$program" >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
sleep 1

# The window's client area is 1116 x 635 under its menu bar; the board lies
# at (8, 16) in it.
eval "$(xdotool getwindowgeometry --shell "$window")"
top=$((HEIGHT - 635 + 16))
left=8
columns=(53 182 311 440 569)
rows=(43 172 301 430 559)
# The colour buttons: green, red, blue, yellow.
colours=("702 $((HEIGHT - 635 + 57))" "702 $((HEIGHT - 635 + 99))" "865 $((HEIGHT - 635 + 100))"
         "865 $((HEIGHT - 635 + 57))")

resident() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
# Lets the program take in every event sent so far before sampling.
settle() {
  xdotool sync >/dev/null 2>&1 || true
  local last="" now
  for _ in $(seq 40); do
    now=$(awk '/^(VmRSS|voluntary_ctxt_switches):/ { printf "%s ", $2 }' "/proc/$pid/status")
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.25
  done
}
settle
start=$(resident)
printf '%8s %10s %10s\n' presses "RSS MB" "over start"
printf '%8d %10s %10s\n' 0 "$start" "+0.0"
i=0
while [ "$i" -lt "$presses" ]; do
  commands=()
  for _ in $(seq 1000); do
    [ "$i" -ge "$presses" ] && break
    if [ $((i % 5)) -eq 0 ] && [ "$i" -gt 0 ]; then
      commands+=(mousemove --window "$window" ${colours[$(((i / 5) % 4))]} click --delay 0 1)
    fi
    column=$((i % 5))
    row=$(((i * 3 + i / 5) % 5))
    commands+=(mousemove --window "$window" $((left + columns[column])) $((top + rows[row])) click --delay 0 1)
    i=$((i + 1))
  done
  xdotool "${commands[@]}"
  settle
  now=$(resident)
  printf '%8d %10s %+10.1f\n' "$i" "$now" "$(echo "$now - $start" | bc)"
done
pressed=$(resident)

walk() {
  local key=$1 keys=()
  for _ in $(seq 2100); do keys+=("$key"); done
  xdotool key --window "$window" --delay 1 "${keys[@]}"
  settle
}
walk ctrl+z
back=$(resident)
walk ctrl+y
forth=$(resident)
printf 'walked back: %s MB (%+.1f over the presses), forth again: %s MB (%+.1f)\n' \
  "$back" "$(echo "$back - $pressed" | bc)" "$forth" "$(echo "$forth - $pressed" | bc)"
kill -0 "$pid" || { echo "long_lesson.sh: the program ended" >&2; exit 1; }

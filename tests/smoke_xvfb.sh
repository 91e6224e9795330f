#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb, lets it write its screenshot, and
# checks the picture.
set -euo pipefail
program=$1
checker=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" "$program" --screenshot "$work/shot.png"
QT_QPA_PLATFORM=offscreen "$checker" "$work/shot.png"
# A high-density screen: twice the size, the board sharp.
QT_SCALE_FACTOR=2 timeout 60 xvfb-run -a -s "-screen 0 2560x1600x24" "$program" \
    --screenshot "$work/shot2.png"
QT_QPA_PLATFORM=offscreen "$checker" "$work/shot2.png" 2

# Qt's own -display option reaches Qt: with no DISPLAY set, the window
# comes up on the display named.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
    'env -u DISPLAY "$1" -display "$DISPLAY" --screenshot "$2"' sh "$program" "$work/display.png"
QT_QPA_PLATFORM=offscreen "$checker" "$work/display.png"

# A screen smaller than the window: the window's top-left corner, with the
# title bar and the menu, stays on the screen.
if command -v xdotool >/dev/null; then
  place=$(timeout 60 xvfb-run -a -s "-screen 0 640x480x24" sh -c '
    "$1" & pid=$!
    for i in $(seq 150); do
      window=$(xdotool search --onlyvisible --name "Pinnwerk\$" 2>/dev/null | head -1)
      [ -n "$window" ] && break
      sleep 0.1
    done
    [ -n "$window" ] && xdotool getwindowgeometry --shell "$window"
    kill $pid; wait $pid 2>/dev/null; true' sh "$program")
  echo "$place"
  grep -qx 'X=0' <<<"$place" && grep -qx 'Y=0' <<<"$place" ||
    { echo "FAIL: on a 640 x 480 screen the window is not at the top-left corner"; exit 1; }
else
  echo "skipped: the small screen needs xdotool"
fi

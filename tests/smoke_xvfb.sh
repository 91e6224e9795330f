#!/usr/bin/env bash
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

#!/usr/bin/env bash
# The command line: help, version, and a clear one-line refusal without a display.
set -uo pipefail
program=$1
failures=0
check() { # description, condition result
    if [ "$2" = 0 ]; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}

out=$("$program" --version 2>&1); rc=$?
[[ $rc -eq 0 && $out =~ ^pinnwerk\ [0-9]+\.[0-9]+\.[0-9]+$ ]]; check "--version prints the version" $?

out=$("$program" --help 2>&1); rc=$?
[[ $rc -eq 0 && $out == *--screenshot* ]]; check "--help lists the options" $?

"$program" --no-such-option >/dev/null 2>&1; rc=$?
[[ $rc -eq 2 ]]; check "an unknown option is refused" $?

err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent \
      "$program" 2>&1 >/dev/null); rc=$?
lines=$(printf '%s\n' "$err" | grep -c .)
[[ $rc -ne 0 && $rc -lt 128 && $lines -eq 1 && $err == *display* ]]
check "without a display: one clear line and a non-zero exit (rc=$rc, '$err')" $?

exit $((failures > 0))

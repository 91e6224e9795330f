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

# The protocol sheet as a PDF: written as a whole, or one line with the
# system's reason, exit status 1 and an existing file left as it was. The
# reasons are the system's own, in English under the C locale.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$dir XDG_CONFIG_HOME=$dir/config
err=$("$program" --protocol-pdf "$dir/sheet.pdf" 2>&1); rc=$?
[[ $rc -eq 0 && -z $err && $(head -c 5 "$dir/sheet.pdf") == %PDF- ]]
check "--protocol-pdf writes the sheet (rc=$rc, '$err')" $?

# A device of its own, as /dev/full: were it replaced by a plain file, the
# system's own stays intact. Only root can make one.
if mknod "$dir/full" c 1 7 2>/dev/null; then
  err=$(LC_ALL=C.UTF-8 "$program" --protocol-pdf "$dir/full" 2>&1); rc=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  [[ $rc -eq 1 && $lines -eq 1 && $err == *"No space left on device"* && -c $dir/full ]]
  check "--protocol-pdf onto a full device fails with its reason (rc=$rc, '$err')" $?
fi

# A file-size limit below the PDF's size: the write fails with EFBIG
# instead of the signal ending the program.
printf 'alt' >"$dir/old.pdf"
err=$(ulimit -f 8; LC_ALL=C.UTF-8 "$program" --protocol-pdf "$dir/old.pdf" 2>&1); rc=$?
lines=$(printf '%s\n' "$err" | grep -c .)
[[ $rc -eq 1 && $lines -eq 1 && $err == *"File too large"* && $(cat "$dir/old.pdf") == alt &&
   $(ls "$dir" | grep -c old) -eq 1 ]]
check "--protocol-pdf beyond the file-size limit fails, the old file stays (rc=$rc, '$err')" $?

exit $((failures > 0))

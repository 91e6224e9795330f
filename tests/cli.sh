#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line: help, version, a clear one-line refusal without a
# display, Qt's own options, file names in any encoding, paths that cannot
# take a file, the environment's scale factor and boxes in automated runs.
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

# Refusing needs no display, and names only what is neither Qt's nor ours.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -reverse --no-such -x 2>&1); rc=$?
[[ $rc -eq 2 && $err == "pinnwerk: Unknown options: no-such, x." ]]
check "without a display, unknown options are refused by name (rc=$rc, '$err')" $?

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

# The sheet is written in the menu's language kept from the last run, as
# it is printed from the window.
mkdir -p "$dir/config/Velkorund"
printf '[General]\nlng=1\nlang=5\n' >"$dir/config/Velkorund/Pinnwerk.conf"
err=$("$program" --protocol-pdf "$dir/tr.pdf" 2>&1); rc=$?
title=$(pdfinfo "$dir/tr.pdf" 2>/dev/null | sed -n 's/^Title: *//p')
rm -rf "$dir/config"
[[ $rc -eq 0 && -z $err && $title == "Pinnwerk çalışma kâğıdı" ]]
check "--protocol-pdf writes the sheet in the stored language (rc=$rc, '$title')" $?

# A file-size limit below the PDF's size: the write fails with EFBIG
# instead of the signal ending the program.
printf 'alt' >"$dir/old.pdf"
err=$(ulimit -f 8; LC_ALL=C.UTF-8 "$program" --protocol-pdf "$dir/old.pdf" 2>&1); rc=$?
lines=$(printf '%s\n' "$err" | grep -c .)
[[ $rc -eq 1 && $lines -eq 1 && $err == *"File too large"* && $(cat "$dir/old.pdf") == alt &&
   $(ls "$dir" | grep -c old) -eq 1 ]]
check "--protocol-pdf beyond the file-size limit fails, the old file stays (rc=$rc, '$err')" $?

# The width and height of a PNG file, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

# Paths that cannot take a file are refused with one line that names the
# file and what it is, exit status 1, at once, and stay as they were. A
# device of its own, as /dev/full: were it replaced by a plain file, the
# system's own stays intact; only root can make one.
special=$dir/special
mkdir -p "$special/ordner"
mkfifo "$special/fifo"
ln -s schleife2 "$special/schleife1"
ln -s schleife1 "$special/schleife2"
ln -s fifo "$special/zur-fifo"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$special/socket" 2>/dev/null
mknod "$special/full" c 1 7 2>/dev/null
declare -A german=(
  [fifo]="Das ist eine Pipe (FIFO), keine gewöhnliche Datei"
  [zur-fifo]="Das ist eine Pipe (FIFO), keine gewöhnliche Datei"
  [ordner]="Das ist ein Ordner, keine Datei"
  [schleife1]="Die symbolischen Verknüpfungen bilden eine Schleife"
  [socket]="Das ist ein Socket, keine gewöhnliche Datei"
  [full]="Das ist ein Gerät, keine gewöhnliche Datei")
declare -A english=(
  [fifo]="it is a pipe (FIFO), not a regular file"
  [zur-fifo]="it is a pipe (FIFO), not a regular file"
  [ordner]="it is a folder, not a file"
  [schleife1]="its symbolic links form a loop"
  [socket]="it is a socket, not a regular file"
  [full]="it is a device, not a regular file")
listing() { ls -liA "$special"; }
for name in fifo zur-fifo ordner schleife1 socket full; do
  [[ -e $special/$name || -L $special/$name ]] || { echo "skipped: $name cannot be made here"; continue; }
  before=$(listing)
  err=$(timeout 20 "$program" --protocol-pdf "$special/$name" 2>&1); rc=$?
  [[ $rc -eq 1 && $(printf '%s\n' "$err" | grep -c .) -eq 1 && $err == *"„$special/$name“"* &&
     $err == *"${german[$name]}"* && $(listing) == "$before" ]]
  check "--protocol-pdf refuses the $name (rc=$rc, '$err')" $?
  err=$(timeout 20 "$program" --screenshot "$special/$name" 2>&1); rc=$?
  [[ $rc -eq 1 && $(printf '%s\n' "$err" | grep -c .) -eq 1 && $err == *"$special/$name"* &&
     $err == *"${english[$name]}"* && $(listing) == "$before" ]]
  check "--screenshot refuses the $name (rc=$rc, '$err')" $?
done
for option in --protocol-pdf --screenshot; do
  err=$(timeout 20 "$program" $option '' 2>&1); rc=$?
  [[ $rc -eq 1 && $(printf '%s\n' "$err" | grep -c .) -eq 1 && ($err == *"no file name"* || $err == *"kein Dateiname"*) ]]
  check "$option '' is refused (rc=$rc, '$err')" $?
done

# A link to a regular file is followed: the file is replaced, the link stays.
printf 'alt' >"$dir/echt.png"
ln -s echt.png "$dir/verweis.png"
err=$("$program" --screenshot "$dir/verweis.png" 2>&1); rc=$?
[[ $rc -eq 0 && -L $dir/verweis.png && $(png_size "$dir/echt.png") == 1116x635 ]]
check "--screenshot through a link replaces the file it names (rc=$rc, '$err')" $?

# A file name that is no UTF-8 names exactly that file.
latin=$dir/$'L\xf6sung'
err=$("$program" --protocol-pdf "$latin.pdf" 2>&1); rc=$?
[[ $rc -eq 0 && $(head -c 5 "$latin.pdf") == %PDF- ]]
check "--protocol-pdf writes a file whose name is no UTF-8 (rc=$rc, '$err')" $?
err=$("$program" --screenshot "$latin.png" 2>&1); rc=$?
[[ $rc -eq 0 && $(png_size "$latin.png") == 1116x635 &&
   $(ls "$dir" | grep -c $'L\xef\xbf\xbd') -eq 0 ]]
check "--screenshot writes a file whose name is no UTF-8, and no other (rc=$rc, '$err')" $?

# Qt's own options reach Qt: the platform, the style and the direction
# change the window; the program's own unknown options are still refused.
env -u QT_QPA_PLATFORM "$program" -platform offscreen --screenshot "$dir/platform.png" 2>/dev/null; rc=$?
[[ $rc -eq 0 && $(png_size "$dir/platform.png") == 1116x635 ]]
check "-platform offscreen reaches Qt (rc=$rc)" $?
"$program" --screenshot "$dir/plain.png" 2>/dev/null
for qt in "-style windows" "-reverse" "--reverse"; do
  rm -f "$dir/qt.png"
  "$program" $qt --screenshot "$dir/qt.png" 2>/dev/null; rc=$?
  [[ $rc -eq 0 && -s $dir/qt.png ]] && ! cmp -s "$dir/plain.png" "$dir/qt.png"
  check "$qt reaches Qt and changes the window (rc=$rc)" $?
done
"$program" -no-such --screenshot "$dir/x.png" >/dev/null 2>&1; rc=$?
[[ $rc -eq 2 && ! -e $dir/x.png ]]; check "an unknown single-dash option is refused" $?

# A scale factor the window cannot be drawn at: one line on stderr, and the
# window at scale 1, soon.
for factor in 0 -1 nan 1e308 40; do
  rm -f "$dir/scaled.png"
  err=$(QT_SCALE_FACTOR=$factor timeout 30 "$program" --screenshot "$dir/scaled.png" 2>&1); rc=$?
  [[ $rc -eq 0 && $err == *"QT_SCALE_FACTOR=$factor"*"starts at scale 1"* &&
     $(png_size "$dir/scaled.png") == 1116x635 ]]
  check "QT_SCALE_FACTOR=$factor is refused, the window starts at scale 1 (rc=$rc)" $?
done

# A box at start-up (a value in the store that cannot be read) goes to
# stderr in an automated run, which goes on.
mkdir -p "$XDG_CONFIG_HOME/Velkorund"
printf '[General]\nlng=abc\n' >"$XDG_CONFIG_HOME/Velkorund/Pinnwerk.conf"
err=$(timeout 30 "$program" --screenshot "$dir/box.png" 2>&1); rc=$?
[[ $rc -eq 0 && $err == *"Ungültiger Datentyp für 'lng'"* && $(png_size "$dir/box.png") == 1116x635 ]]
check "--screenshot tells a start-up box on stderr and goes on (rc=$rc, '$err')" $?
printf '[General]\nlng=abc\n' >"$XDG_CONFIG_HOME/Velkorund/Pinnwerk.conf"
err=$(timeout 30 "$program" --quit-after-first-paint 2>&1); rc=$?
[[ $rc -eq 0 && $err == *"Ungültiger Datentyp für 'lng'"* ]]
check "--quit-after-first-paint tells a start-up box on stderr and goes on (rc=$rc, '$err')" $?

exit $((failures > 0))

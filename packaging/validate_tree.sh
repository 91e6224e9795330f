#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed Pinnwerk under PREFIX (a scratch prefix, an unpacked
# package's usr/, or /usr): every file in place, icons of the right sizes,
# launcher and AppStream data consistent and accepted by the validators.
#
#   validate_tree.sh [--require-tools] PREFIX
#
# Without --require-tools a missing validator is reported and skipped.
set -uo pipefail

require_tools=0
if [ "${1:-}" = --require-tools ]; then
  require_tools=1
  shift
fi
prefix=${1:?usage: validate_tree.sh [--require-tools] PREFIX}

app_id=de.velkorund.Pinnwerk
icon_sizes=(16 22 24 32 48 64 128 256)
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
ok() { echo "ok: $*"; }

# Width and height from the PNG header (IHDR sits at byte 16).
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  ((${#b[@]} == 8)) || return 1
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; }

expect_png() {
  local file=$1 size=$2 what=$3
  if [ ! -f "$file" ]; then
    fail "$what missing: $file"
  elif ! is_png "$file"; then
    fail "$what is not a PNG: $file"
  elif [ "$(png_size "$file")" != "$size" ]; then
    fail "$what is $(png_size "$file"), not $size: $file"
  else
    ok "$what $size"
  fi
}

binary=$prefix/bin/pinnwerk
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
screenshot=$prefix/share/pinnwerk/screenshot.png

[ -x "$binary" ] && ok "program $binary" || fail "program missing or not executable: $binary"
# The program loads it from LIBDIR/pinnwerk (lib/pinnwerk, or
# lib/<multiarch>/pinnwerk with the prefix /usr) when it prints.
printing=$(find "$prefix"/lib* -path '*/pinnwerk/libpinnwerk_printing.so' 2>/dev/null | head -n 1)
if [ -n "$printing" ] && [ -f "$printing" ]; then
  ok "printing module $printing"
  if command -v ldd >/dev/null; then
    ! ldd "$printing" | grep -q 'not found' && ok "printing module finds its libraries" ||
      fail "printing module lacks libraries: $(ldd "$printing" | grep 'not found' | tr -s ' \t' ' ')"
  fi
else
  fail "printing module missing under $prefix/lib*/.../pinnwerk/"
fi
[ -f "$desktop" ] && ok "launcher $desktop" || fail "launcher missing: $desktop"
[ -f "$metainfo" ] && ok "AppStream data $metainfo" || fail "AppStream data missing: $metainfo"
expect_png "$screenshot" 1116x635 "screenshot"
for size in "${icon_sizes[@]}"; do
  expect_png "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "${size}x${size}" "icon"
done

# The launcher must start the installed program and name the installed icon;
# the AppStream data must point at the launcher and describe the shipped picture.
if [ -f "$desktop" ]; then
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [ "${exec_line%% *}" = pinnwerk ] && ok "Exec starts pinnwerk" || fail "Exec is '$exec_line'"
  icon_line=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon_line" = "$app_id" ] && ok "Icon is $app_id" || fail "Icon is '$icon_line'"
fi
if [ -f "$metainfo" ]; then
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" &&
    ok "metainfo launches $app_id.desktop" || fail "metainfo does not name $app_id.desktop"
  grep -q '<image type="source" width="1116" height="635">' "$metainfo" &&
    ok "metainfo screenshot size matches" || fail "metainfo screenshot size differs from the shipped picture"
fi

# Clean means no complaint at all: any line from desktop-file-validate, and
# warnings or errors from appstreamcli (its pedantic notes are allowed, the
# id is given and has capitals).
run_validator() {
  local complaint=$1 tool=$2
  shift 2
  if ! command -v "$tool" >/dev/null; then
    if ((require_tools)); then fail "$tool is not installed"; else echo "skip: $tool is not installed"; fi
    return
  fi
  local output
  if ! output=$("$tool" "$@" 2>&1); then
    fail "$tool $*"
  elif printf '%s\n' "$output" | grep -Eq "$complaint"; then
    fail "$tool $* passes but complains"
  else
    ok "$tool $*"
  fi
  [ -n "$output" ] && printf '%s\n' "$output" | sed -e '/^[[:space:]]*$/d' -e 's/^/    /'
}
[ -f "$desktop" ] && run_validator '.' desktop-file-validate "$desktop"
[ -f "$metainfo" ] && run_validator '^[[:space:]]*[EWI]:' appstreamcli validate --no-net "$metainfo"

if ((failures)); then
  echo "$failures check(s) failed under $prefix"
  exit 1
fi
echo "all checks passed under $prefix"

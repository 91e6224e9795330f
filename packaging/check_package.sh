#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from an existing build, checks its control data
# and contents, installs it with apt on this machine, runs the installed
# program, and removes the package again. Exits non-zero on any failure.
#
#   packaging/check_package.sh [--keep] [BUILD_DIR]    (default build/release)
#
# --keep leaves the package installed. Needs root or sudo for apt-get.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

keep=0
if [ "${1:-}" = --keep ]; then
  keep=1
  shift
fi
build=$(cd "${1:-$here/../build/release}" && pwd)

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
ok() { echo "ok: $*"; }
section() { echo "== $*"; }

work=$(mktemp -d)
installed_here=0
cleanup() {
  if ((installed_here && !keep)); then
    section "removing the package"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq pinnwerk >/dev/null ||
      echo "FAIL: apt-get remove pinnwerk"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "FAIL: no project version in $build/CMakeCache.txt"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$build/pinnwerk_${version}_${arch}.deb

section "building $deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: cpack wrote no $deb"; exit 1; }
ok "$(basename "$deb") ($(stat -c %s "$deb") bytes)"

section "control data"
dpkg-deb -f "$deb" | sed 's/^/    /'
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  [ "$(field "$1")" = "$2" ] && ok "$1: $2" || fail "$1 is '$(field "$1")', not '$2'"
}
expect_field Package pinnwerk
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section education
expect_field Maintainer "Velkorund <pinnwerk@velkorund.de>"

# Package names of the Depends line, without versions or alternatives.
mapfile -t depends < <(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g; /^$/d')
# The window needs Qt's xcb platform plugin, which is loaded, not linked:
# whichever package holds it here must be among the dependencies.
xcb_owner=$(dpkg -S '/usr/lib/*/qt6/plugins/platforms/libqxcb.so' 2>/dev/null | head -1 | cut -d: -f1)
depends_on() { printf '%s\n' "${depends[@]}" | grep -qx "$1"; }
for needed in fonts-dejavu-core fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6printsupport6 libjpeg62-turbo libc6; do
  depends_on "$needed" && ok "depends on $needed" || fail "Depends lacks $needed"
done
if [ -z "$xcb_owner" ]; then
  fail "no installed package holds Qt's xcb platform plugin"
elif depends_on "$xcb_owner"; then
  ok "depends on $xcb_owner, which holds the xcb platform plugin"
else
  fail "Depends lacks $xcb_owner, which holds the xcb platform plugin"
fi

section "contents"
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./(usr(/.*)?)?$' || true)
[ -z "$outside" ] && ok "every file under /usr" || fail "files outside /usr: $outside"
dpkg-deb -x "$deb" "$work/unpacked"
if "$here/validate_tree.sh" --require-tools "$work/unpacked/usr" | sed 's/^/    /'; then
  ok "unpacked tree"
else
  fail "unpacked tree"
fi

section "installing with apt-get"
if dpkg-query -W -f='${Status}' pinnwerk 2>/dev/null | grep -q 'install ok installed'; then
  echo "pinnwerk was installed before; it is replaced and left installed"
else
  installed_here=1
fi
# --reinstall: a package of the same version installed earlier must not hide this one.
if "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb" >"$work/apt.log" 2>&1; then
  ok "apt-get install $(basename "$deb")"
else
  cat "$work/apt.log"
  fail "apt-get install $(basename "$deb")"
  exit 1
fi
if "$here/validate_tree.sh" --require-tools /usr | sed 's/^/    /'; then
  ok "installed tree under /usr"
else
  fail "installed tree under /usr"
fi

section "running the installed program"
[ "$(command -v pinnwerk)" = /usr/bin/pinnwerk ] && ok "pinnwerk on PATH is /usr/bin/pinnwerk" ||
  fail "pinnwerk on PATH is '$(command -v pinnwerk)'"
printed=$(/usr/bin/pinnwerk --version 2>&1) || fail "pinnwerk --version exits with $?"
[ "$printed" = "pinnwerk $version" ] && ok "--version: $printed" || fail "--version prints '$printed'"

# A fresh user: no stored language, nothing beside the build tree on the path.
shot=$work/shot.png
if (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" pinnwerk --screenshot "$shot") >"$work/run.log" 2>&1; then
  ok "pinnwerk --screenshot under xvfb-run"
else
  cat "$work/run.log"
  fail "pinnwerk --screenshot under xvfb-run"
fi
size=$(file -b "$shot" 2>/dev/null | grep -o '[0-9]* x [0-9]*' || true)
[ "$size" = "1116 x 635" ] && ok "screenshot is $size" || fail "screenshot is '${size:-no PNG}', not 1116 x 635"
# With the build's picture checker at hand, also look at what the picture shows.
if [ -x "$build/tests/check_screenshot" ] && [ -f "$shot" ]; then
  if QT_QPA_PLATFORM=offscreen "$build/tests/check_screenshot" "$shot" | sed 's/^/    /'; then
    ok "screenshot content"
  else
    fail "screenshot content"
  fi
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package check passed: $(basename "$deb")"

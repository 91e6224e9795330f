#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Pinnwerk: the packages each step needs and
# the locales the suite also runs under. build.sh sources this file; run on
# its own it installs what is missing:
#
#   scripts/setup.sh [packages|bench|package|fuzz|locales|all]
#                      (default: packages, what building and testing need)

base_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  qt6-l10n-tools qt6-tools-dev
  libjpeg62-turbo-dev
  fonts-dejavu-core fonts-liberation2
  libbenchmark-dev
  xvfb xauth xdotool
  poppler-utils imagemagick
)

# Building and checking the Debian package and the desktop files.
package_packages=(
  desktop-file-utils appstream dpkg-dev file
)
# Only the benchmarks need these: OpenCV gives the flood fill its floor,
# xcb-damage lets the first-paint probe see a window's first drawing.
bench_packages=(libopencv-dev libxcb-damage0-dev)
# Only the fuzz targets need these.
fuzz_packages=(clang libclang-rt-14-dev)

is_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs the given packages that are not installed yet; does nothing when all are.
install_missing() {
  local missing=() p
  for p in "$@"; do
    is_installed "$p" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The suite also runs under these: digits of another script (Arabic), the
# Turkish dotted and dotless i, and the window's own German.
test_locales=(ar_EG.UTF-8 tr_TR.UTF-8 de_DE.UTF-8)

# Generates those of test_locales the system lacks (Debian's locale-gen).
generate_locales() {
  install_missing locales
  local missing=() name
  for name in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "${name%.UTF-8}.utf8" || missing+=("$name")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Generating locales: ${missing[*]}"
  for name in "${missing[@]}"; do
    if grep -q "^# *$name UTF-8" /etc/locale.gen; then
      "${sudo[@]}" sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
      echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo[@]}" locale-gen >/dev/null
}


# Run on its own rather than sourced.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  case "${1:-packages}" in
    packages) install_missing "${base_packages[@]}" ;;
    bench) install_missing "${base_packages[@]}" "${bench_packages[@]}" ;;
    package) install_missing "${base_packages[@]}" "${package_packages[@]}" ;;
    fuzz) install_missing "${base_packages[@]}" "${fuzz_packages[@]}" ;;
    locales) generate_locales ;;
    all)
      install_missing "${base_packages[@]}" "${bench_packages[@]}" "${package_packages[@]}" \
        "${fuzz_packages[@]}"
      generate_locales
      ;;
    *)
      awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
      exit 2
      ;;
  esac
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every catalogue in translations/ up to date with the texts in the
# sources: new texts arrive unfinished, texts no longer used are dropped.
# Run after adding or changing a text, then translate what is unfinished.
#
#   scripts/update_translations.sh [lupdate]   (default: Qt 6's lupdate)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
cd "$here"
for ts in translations/pinnwerk_*.ts; do
  "$lupdate" -silent -locations none -no-obsolete -source-language de \
    -target-language "$(basename "$ts" .ts | sed 's/^pinnwerk_//')" src -ts "$ts"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue is complete and current: lupdate run over the sources
# finds no text the catalogue lacks and none it keeps unused, no entry is
# unfinished, no .qm file is committed, the build made one .qm per
# catalogue, and no error message is thrown past the catalogue. The .desktop file and the metainfo have a name and a summary in
# each of the languages.
#
#   translations_complete.sh <lupdate> <source folder> <folder of the built .qm files>
set -euo pipefail
lupdate=$1 source=$2 built=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in "$source"/translations/pinnwerk_*.ts; do
  name=$(basename "$ts" .ts)
  cp "$ts" "$work/$name.ts"
  (cd "$source" && "$lupdate" -silent -locations none -no-obsolete src -ts "$work/$name.ts")
  if ! cmp -s "$ts" "$work/$name.ts"; then
    echo "$name.ts is not current with the sources (run scripts/update_translations.sh):"
    diff "$ts" "$work/$name.ts" | head -20 || true
    failed=1
  fi
  if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts"; then
    echo "$name.ts has unfinished entries:"
    grep -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" | grep '<source>' | head -20
    failed=1
  fi
  if grep -q '<translation></translation>\|<numerusform></numerusform>' "$ts"; then
    echo "$name.ts has empty translations"
    failed=1
  fi
  [ -s "$built/$name.qm" ] || { echo "$name.qm was not built"; failed=1; }
  # The menus of the desktops and the software centres name and describe the
  # program in every language the program speaks (English is their default).
  tag=${name#pinnwerk_}
  [ "$tag" = en ] && continue
  for line in "Name[$tag]=" "Comment[$tag]="; do
    grep -qF "$line" "$source/packaging/de.velkorund.Pinnwerk.desktop" ||
      { echo "the .desktop file lacks $line"; failed=1; }
  done
  for element in name summary; do
    grep -qF "<$element xml:lang=\"$tag\">" "$source/packaging/de.velkorund.Pinnwerk.metainfo.xml" ||
      { echo "the metainfo lacks <$element xml:lang=\"$tag\">"; failed=1; }
  done
done
# An error box shows its message in the window's language only when the
# message is in the catalogue: a literal thrown as it stands would be German
# in every language.
literal=$(grep -rnE 'PinnwerkError\((QStringLiteral|QString::fromUtf8|QLatin1String|")' \
  "$source/src" || true)
[ -z "$literal" ] || {
  echo "error messages not in the catalogue (throw PinnwerkError::catalogued):"
  echo "$literal"
  failed=1
}
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  committed=$(git -C "$source" ls-files '*.qm')
  [ -z "$committed" ] || { echo "committed .qm files: $committed"; failed=1; }
fi
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the windows' English catalogue up to date with the sources: new texts come in
# unfinished, changed ones are marked for review, vanished ones go. Run it after changing a
# translatable text, then translate what it reports as unfinished.
#   scripts/update-translations.sh [CATALOGUE]
# With CATALOGUE (a copy elsewhere) that file is updated instead, which is how the test checks
# that the committed catalogue is current.
set -euo pipefail
cd "$(dirname "$0")/.."

catalogue=${1:-frontend/translations/varmkalk_en.ts}
lupdate=$(command -v lupdate-qt6 || command -v /usr/lib/qt6/bin/lupdate || true)
if [ -z "$lupdate" ]; then
  echo "update-translations: lupdate not found; install qt6-l10n-tools" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The library marks the labels the windows show with VARMKALK_LABEL("text") and knows nothing of
# Qt: its marks are gathered here into the context the front end translates them in.
find core -name '*.cpp' -o -name '*.h' | grep -v '/tests/' | sort | xargs perl -0777 -ne '
  while (/VARMKALK_LABEL\(\s*("(?:[^"\\]|\\.)*")\s*\)/g) {
    print "QT_TRANSLATE_NOOP(\"varmkalk::core\", $1);\n";
  }' > "$work/library_labels.cpp"

# The windows' sources; the tests speak no user's language.
mapfile -t sources < <(find frontend -name '*.cpp' -o -name '*.h' | grep -v '/tests/' | sort)
"$lupdate" -silent -locations none -no-obsolete -source-language sv_SE -target-language en_GB \
  -I . "${sources[@]}" "$work/library_labels.cpp" -ts "$catalogue"

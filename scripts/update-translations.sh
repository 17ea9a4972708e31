#!/usr/bin/env bash
# Makes translations/talveno_<language>.ts again from the window's sources
# with lupdate, then fills every message from the translation memory
# (scripts/fill-ts.py). Exits non-zero when a text has no translation in the
# memory: add it to translations/memory/<language>.tsv and run this again.
#   scripts/update-translations.sh            the twenty-two languages
#   scripts/update-translations.sh --pseudo   also talveno_en_XA.ts, the pseudo-translation
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="$(command -v lupdate6 || true)"
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
languages=(de fr es it pt_BR pl cs ru uk zh_CN ja vi ko zh_TW tr nl sv hu et ro ar he)
files=()
for language in "${languages[@]}"; do
  file="translations/talveno_$language.ts"
  "$lupdate" -silent -no-obsolete -locations none -I src -target-language "$language" src/ui -ts "$file"
  files+=("$file")
done
python3 scripts/fill-ts.py --strict "${files[@]}"
if [ "${1:-}" = --pseudo ]; then
  "$lupdate" -silent -no-obsolete -locations none -I src -target-language en_XA src/ui -ts translations/talveno_en_XA.ts
  python3 scripts/fill-ts.py --pseudo translations/talveno_en_XA.ts
fi

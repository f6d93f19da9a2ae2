#!/usr/bin/env bash
# Brings the interface catalogues resources/translations/host_zoq_<code>.ts up to date with the texts in the
# code and forms (lupdate): new texts arrive unfinished and must then be translated in every language, removed
# ones are dropped. The translation test fails while any entry is missing or unfinished.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$top"
# The folders whose code shows texts (the same list as the translation test's).
folders=(foundation transport host sessionagent screen filetransfer internetid macos ui)
existing=()
for f in "${folders[@]}"; do [[ -d $f ]] && existing+=("$f"); done
for ts in resources/translations/host_zoq_*.ts; do
  code=${ts##*/host_zoq_}
  code=${code%.ts}
  "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,ui -source-language en -I "$top" \
    -target-language "$code" "${existing[@]}" -ts "$ts"
done

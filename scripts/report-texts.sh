#!/usr/bin/env bash
# Prints every sample project's whole report in each print language and writes the text of
# each PDF, so that two builds can be compared: report-texts.sh BUILD OUT, then diff -r. The
# reports are printed from each program's own main window, as a user prints them.
# The stored-output tests of the engines compare their files byte for byte themselves.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR OUT_DIR" >&2
    exit 2
fi
build=$(realpath "$1")
out=$(realpath -m "$2")
rm -rf "$out"
mkdir -p "$out/pdf" "$out/text"
export QT_QPA_PLATFORM=offscreen TORVEL_SCREENSHOTS="$out/pdf"
"$build/duo/duo_tests" --gtest_filter='Beispiele/Beispielbericht.*' >"$out/duo.log" 2>&1 ||
    echo "double-girder sample reports: a test failed (see $out/duo.log)" >&2
"$build/solo/solo_tests" --gtest_filter='Beispiele/Beispielbericht.*' >"$out/solo.log" 2>&1 ||
    echo "single-girder sample reports: a test failed (see $out/solo.log)" >&2
# The printing date is today's; a run across midnight would differ in it alone.
heute=(-e "s/$(date +%d.%m.%Y)/DATUM/g" -e "s/$(date +%m\\/%d\\/%Y)/DATUM/g"
       -e "s/$(date +%d\\/%m\\/%Y)/DATUM/g")
for pdf in "$out"/pdf/*.pdf; do
    pdftotext -layout "$pdf" - | sed "${heute[@]}" >"$out/text/$(basename "${pdf%.pdf}").txt"
done
ls "$out/text" | wc -l | xargs echo "report texts:"

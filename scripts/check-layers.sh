#!/usr/bin/env bash
# Fails, naming file and line, when a source includes a folder of a higher layer (or duo and
# solo each other), or when a top folder with a CMakeLists.txt has no layer.
# check-layers.sh [SOURCE_DIR]; the layers are in scripts/layers.txt.
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/..}")
tabelle="$src/scripts/layers.txt"
ausnahmen="$src/scripts/layer-exceptions.txt"

declare -A schicht abseits
while read -r nummer rest; do
    [[ -z "$nummer" || "$nummer" == \#* ]] && continue
    getrennt=0
    set -- $rest
    if [[ "${1:-}" == apart ]]; then getrennt=1; shift; fi
    for ordner in "$@"; do
        schicht[$ordner]=$nummer
        abseits[$ordner]=$getrennt
    done
done <"$tabelle"

fehler=0
for datei in "$src"/*/CMakeLists.txt; do
    ordner=$(basename "$(dirname "$datei")")
    if [[ -z "${schicht[$ordner]:-}" ]]; then
        echo "$ordner/: a top folder without a layer in scripts/layers.txt"
        fehler=1
    fi
done

declare -A erlaubt
if [[ -f "$ausnahmen" ]]; then
    while read -r art von nach _; do
        [[ "$art" == include ]] && erlaubt["$von $nach"]=1
    done < <(grep -v '^\s*#' "$ausnahmen")
fi

for ordner in "${!schicht[@]}"; do
    [[ -d "$src/$ordner" ]] || continue
    while IFS=: read -r datei zeile text; do
        ziel=${text#*include}
        ziel=${ziel#*[<\"]}
        zielordner=${ziel%%/*}
        [[ -n "${schicht[$zielordner]:-}" && "$zielordner" != "$ordner" ]] || continue
        relativ=${datei#"$src"/}
        [[ -n "${erlaubt["$relativ $ziel"]:-}" ]] && continue
        if ((schicht[$zielordner] > schicht[$ordner])); then
            echo "$relativ:$zeile: includes $ziel, from layer ${schicht[$zielordner]} above $ordner/ (layer ${schicht[$ordner]})"
            fehler=1
        elif ((schicht[$zielordner] == schicht[$ordner] && abseits[$ordner])); then
            echo "$relativ:$zeile: includes $ziel: $ordner/ and $zielordner/ never include each other"
            fehler=1
        fi
    done < <(grep -rnoE --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.c' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][A-Za-z0-9_]+/[^">]*' "$src/$ordner" || true)
done
exit $fehler

#!/usr/bin/env bash
# Fails, naming file and line, when a source includes a folder of a higher layer (or duo and
# solo each other, or a sub-folder one above it inside a folder that gives its sub-folders
# layers), when an include climbs by a relative "../" path, when a top folder with a
# CMakeLists.txt has no layer, or when a compute area is reached past its own header.
# check-layers.sh [SOURCE_DIR]; the layers are in scripts/layers.txt.
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/..}")
tabelle="$src/scripts/layers.txt"
ausnahmen="$src/scripts/layer-exceptions.txt"

# schicht: the layer as written ("2", or "2.1" for a sub-folder); rang: the number compared,
# the part after the point for a sub-folder, which is compared only with its siblings.
declare -A schicht rang abseits
while read -r nummer rest; do
    [[ -z "$nummer" || "$nummer" == \#* ]] && continue
    getrennt=0
    set -- $rest
    if [[ "${1:-}" == apart ]]; then getrennt=1; shift; fi
    for ordner in "$@"; do
        schicht[$ordner]=$nummer
        rang[$ordner]=${nummer#*.}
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

quellen=(--include='*.cpp' --include='*.h' --include='*.hpp' --include='*.c')
for ordner in "${!schicht[@]}"; do
    [[ "$ordner" != */* && -d "$src/$ordner" ]] || continue
    # A "../" hides the folder it reaches from the check below.
    while IFS=: read -r datei zeile text; do
        ziel=${text#*include}
        ziel=${ziel#*[<\"]}
        echo "${datei#"$src"/}:$zeile: includes ${ziel%[\">]} by a relative path; name it from its top folder"
        fehler=1
    done < <(grep -rnoE "${quellen[@]}" \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*/)?\.\.(/[^">]*)?[">]' "$src/$ordner" || true)
    while IFS=: read -r datei zeile text; do
        ziel=${text#*include}
        ziel=${ziel#*[<\"]}
        relativ=${datei#"$src"/}
        von=$ordner
        nach=${ziel%%/*}
        if [[ "$nach" == "$ordner" ]]; then
            # Within the folder: its sub-folders, where it gives them layers.
            unter=${relativ#*/}
            von=$ordner/${unter%%/*}
            unter=${ziel#*/}
            nach=$ordner/${unter%%/*}
            [[ -n "${schicht[$von]:-}" ]] || continue
        fi
        [[ -n "${schicht[$nach]:-}" && "$nach" != "$von" ]] || continue
        [[ -n "${erlaubt["$relativ $ziel"]:-}" ]] && continue
        if ((rang[$nach] > rang[$von])); then
            echo "$relativ:$zeile: includes $ziel, from layer ${schicht[$nach]} above $von/ (layer ${schicht[$von]})"
            fehler=1
        elif ((rang[$nach] == rang[$von] && abseits[$von])); then
            echo "$relativ:$zeile: includes $ziel: $von/ and $nach/ never include each other"
            fehler=1
        fi
    done < <(grep -rnoE "${quellen[@]}" \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][A-Za-z0-9_]+/[^">]*' "$src/$ordner" || true)
done

# A compute area with a header of its own name (duo/compute/traeger/Traeger.h) is reached from
# outside it through that header only; its tests may include the rest.
for bereich in "$src"/*/compute/*/; do
    bereich=${bereich%/}
    name=$(basename "$bereich")
    kopf="${name^}.h"
    [[ -f "$bereich/$kopf" ]] || continue
    relativbereich=${bereich#"$src"/}
    while IFS=: read -r datei zeile text; do
        relativ=${datei#"$src"/}
        [[ "$relativ" == "$relativbereich"/* || "$relativ" == */tests/* ]] && continue
        ziel=${text#*\"}
        echo "$relativ:$zeile: includes ${ziel%\"}; name $relativbereich/$kopf instead"
        fehler=1
    done < <(grep -rnoE "${quellen[@]}" \
        "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$relativbereich/[^\"]+\"" "$src" |
        grep -v ":[^:]*\"$relativbereich/$kopf\"\$" || true)
done
exit $fehler

#!/usr/bin/env bash
# Fails, naming file and line, when a source includes a folder of a higher layer (or duo and
# solo each other, or a sub-folder or compute area one above it inside a folder that gives its
# sub-folders layers), when folders of one layer include each other in a loop, when an include
# climbs by a relative "../" path, when a top folder with a CMakeLists.txt or a compute area
# has no layer, when a compute area has no header of its own name, or when one is reached past
# that header. Includes written
# "..." and <...> are read alike.
# check-layers.sh [SOURCE_DIR]; the layers are in scripts/layers.txt.
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/..}")
tabelle="$src/scripts/layers.txt"
ausnahmen="$src/scripts/layer-exceptions.txt"

# schicht: the layer as written ("2", "2.1" for a sub-folder, "7.2.1" for a compute area);
# rang: the number compared, its last part, which is compared only with its siblings.
declare -A schicht rang abseits
while read -r nummer rest; do
    [[ -z "$nummer" || "$nummer" == \#* ]] && continue
    getrennt=0
    set -- $rest
    if [[ "${1:-}" == apart ]]; then getrennt=1; shift; fi
    for ordner in "$@"; do
        schicht[$ordner]=$nummer
        rang[$ordner]=${nummer##*.}
        abseits[$ordner]=$getrennt
    done
done <"$tabelle"

fehler=0
for datei in "$src"/*/CMakeLists.txt; do
    [[ -e "$datei" ]] || continue
    ordner=$(basename "$(dirname "$datei")")
    if [[ -z "${schicht[$ordner]:-}" ]]; then
        echo "$ordner/: a top folder without a layer in scripts/layers.txt"
        fehler=1
    fi
done
for bereich in "$src"/*/compute/*/; do
    [[ -d "$bereich" ]] || continue
    bereich=${bereich%/}
    relativbereich=${bereich#"$src"/}
    [[ "$(basename "$bereich")" == tests ]] && continue
    if [[ -z "${schicht[$relativbereich]:-}" ]]; then
        echo "$relativbereich/: a compute area without a layer in scripts/layers.txt"
        fehler=1
    fi
    kopf=$(basename "$bereich")
    kopf="${kopf^}.h"
    if [[ ! -f "$bereich/$kopf" ]]; then
        echo "$relativbereich/: a compute area without its own header $kopf"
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
oben=()
for ordner in "${!schicht[@]}"; do
    [[ "$ordner" != */* && -d "$src/$ordner" ]] && oben+=("$src/$ordner")
done
((${#oben[@]})) || exit $fehler

# A "../" hides the folder it reaches from the check below.
while IFS=: read -r datei zeile text; do
    ziel=${text#*include}
    ziel=${ziel#*[<\"]}
    echo "${datei#"$src"/}:$zeile: includes ${ziel%[\">]} by a relative path; name it from its top folder"
    fehler=1
done < <(grep -rnoE "${quellen[@]}" \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*/)?\.\.(/[^">]*)?[">]' "${oben[@]}" || true)

# Each include is judged where the includer's path and the included path part: the two
# folders there are siblings (two top folders, two sub-folders, two areas), and only when
# both have a layer. Includes between siblings of one layer are kept, outside tests, to find
# loops among them.
kanten=()
while IFS=: read -r datei zeile text; do
    ziel=${text#*include}
    ziel=${ziel#*[<\"]}
    relativ=${datei#"$src"/}
    IFS=/ read -ra teile_von <<<"$relativ"
    IFS=/ read -ra teile_nach <<<"$ziel"
    von="" nach=""
    for ((i = 0; i < ${#teile_von[@]} - 1 && i < ${#teile_nach[@]} - 1; i++)); do
        von+=${teile_von[i]} nach+=${teile_nach[i]}
        [[ "${teile_von[i]}" != "${teile_nach[i]}" ]] && break
        von+=/ nach+=/
    done
    [[ -n "${schicht[$von]:-}" && -n "${schicht[$nach]:-}" && "$nach" != "$von" ]] || continue
    [[ -n "${erlaubt["$relativ $ziel"]:-}" ]] && continue
    if ((rang[$nach] > rang[$von])); then
        echo "$relativ:$zeile: includes $ziel, from layer ${schicht[$nach]} above $von/ (layer ${schicht[$von]})"
        fehler=1
    elif ((rang[$nach] == rang[$von] && abseits[$von])); then
        echo "$relativ:$zeile: includes $ziel: $von/ and $nach/ never include each other"
        fehler=1
    elif ((rang[$nach] == rang[$von])) && [[ "$relativ" != */tests/* ]]; then
        kanten+=("$von" "$nach")
    fi
done < <(grep -rnoE "${quellen[@]}" \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][A-Za-z0-9_]+/[^">]*' "${oben[@]}" || true)

if ((${#kanten[@]})); then
    schleife=$(printf '%s %s\n' "${kanten[@]}" | tsort 2>&1 >/dev/null | grep -v 'input contains a loop' |
        sed 's/^tsort: //' | tr '\n' ' ' || true)
    if [[ -n "$schleife" ]]; then
        echo "folders of one layer include each other in a loop: ${schleife% }"
        fehler=1
    fi
fi

# A compute area with a header of its own name (duo/compute/traeger/Traeger.h) is reached from
# outside it through that header only; its tests may include the rest, and its test helpers
# (tests/) are no part of it.
for bereich in "$src"/*/compute/*/; do
    [[ -d "$bereich" ]] || continue
    bereich=${bereich%/}
    name=$(basename "$bereich")
    kopf="${name^}.h"
    [[ -f "$bereich/$kopf" ]] || continue
    relativbereich=${bereich#"$src"/}
    while IFS=: read -r datei zeile text; do
        relativ=${datei#"$src"/}
        [[ "$relativ" == "$relativbereich"/* || "$relativ" == */tests/* ]] && continue
        ziel=${text#*include}
        ziel=${ziel#*[<\"]}
        echo "$relativ:$zeile: includes ${ziel%[\">]}; name $relativbereich/$kopf instead"
        fehler=1
    done < <(grep -rnoE "${quellen[@]}" \
        "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]$relativbereich/[^\">]+[\">]" "$src" |
        grep -vE ":[^:]*[<\"]$relativbereich/($kopf|tests/[^\">]+)[\">]\$" || true)
done
exit $fehler

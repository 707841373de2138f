#!/usr/bin/env bash
# Runs every cell of the two fault matrices (window mode and the reset tool)
# in a build directory and prints each as a Markdown table: one row per step,
# one column per fault. Usage: scripts/fault-matrix.sh [BUILD_DIR]
# Exits non-zero when a cell failed (its entry then starts with FAIL).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
pattern='^(window|console)\.matrix\.'
listing="$(mktemp)"
output="$(mktemp)"
trap 'rm -f "$listing" "$output"' EXIT

(cd "$build" && ctest -N -R "$pattern") >"$listing"
status=0
(cd "$build" && ctest -R "$pattern" -j "${TEST_JOBS:-3}" -V) >"$output" 2>&1 || status=$?

# The listing gives the order of steps and faults; the MATRIX lines the cells.
awk '
FNR == NR {
    if (match($0, /(window|console)\.matrix\.cell\.[^ ]+/)) {
        split(substr($0, RSTART, RLENGTH), part, ".")
        kind = part[1]; step = part[4]; fault = part[5]
        if (!((kind, step) in seenStep)) { seenStep[kind, step] = 1; steps[kind, ++nsteps[kind]] = step }
        if (!((kind, fault) in seenFault)) { seenFault[kind, fault] = 1; faults[kind, ++nfaults[kind]] = fault }
        if (!(kind in seenKind)) { seenKind[kind] = 1; kinds[++nkinds] = kind }
    }
    next
}
{
    at = index($0, "MATRIX ")
    if (at == 0) next
    n = split(substr($0, at), word, " ")
    text = ""
    for (i = 5; i <= n; i++) text = text (i > 5 ? " " : "") word[i]
    cell[word[2], word[3], word[4]] = text
}
END {
    for (k = 1; k <= nkinds; k++) {
        kind = kinds[k]
        printf "\n### %s\n\n| step |", kind
        for (f = 1; f <= nfaults[kind]; f++) printf " %s |", faults[kind, f]
        printf "\n|---|"
        for (f = 1; f <= nfaults[kind]; f++) printf "---|"
        printf "\n"
        for (s = 1; s <= nsteps[kind]; s++) {
            step = steps[kind, s]
            printf "| %s |", step
            for (f = 1; f <= nfaults[kind]; f++) {
                key = kind SUBSEP step SUBSEP faults[kind, f]
                printf " %s |", (key in cell) ? cell[key] : "(not run)"
            }
            printf "\n"
        }
    }
}' "$listing" "$output"
grep -E '^[0-9]+/[0-9]+ Test|tests passed|Total Test time' "$output" | tail -2
exit "$status"

#!/usr/bin/env bash
# Fails when an include points against cmake/layers.txt, or a library of the platform is used outside it.
set -euo pipefail
shopt -s globstar nullglob

awk '
function owner(path,    folder, best) {
    for (folder in known)
        if (index(path, folder "/") == 1 && length(folder) > length(best)) best = folder
    return best
}
function refuse(why) { printf "%s:%d: error: %s\n", FILENAME, FNR, why; failed = 1 }

NR == FNR {
    if ($1 == "layer") for (i = 2; i <= NF; i++) { rank[$i] = FNR; known[$i] }
    if ($1 == "only") { known[$2]; closed[$2]; for (i = 2; i <= NF; i++) allowed[$2, $i] }
    next
}
FNR == 1 { path = FILENAME; sub(/^src\//, "", path); from = owner(path) }
/^#include <(SDL|GLES|EGL|ft2build|freetype|fontconfig|hb|curl)/ && from != "platform" { refuse("only platform/ includes " $2) }
/^#include <unicode\// && from != "base" && from != "platform" && from != "server" { refuse("only base/, platform/ and server/ include " $2) }
/^#include "/ {
    split($0, quoted, "\"")
    to = owner(quoted[2])
    if (to == "") next
    if (from in closed ? !((from, to) in allowed) : to == "server" ? from != "app" : rank[to] > rank[from])
        refuse(from "/ may not include " to "/ (see cmake/layers.txt)")
}
END { exit failed }
' cmake/layers.txt src/**/*.{h,cpp} server/**/*.{h,cpp}

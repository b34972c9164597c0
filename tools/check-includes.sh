#!/usr/bin/env bash
# Fails when an include under src/ points the wrong way, listing file:line and the include.
#
# Layers, lowest first; a layer includes only itself and the layers before it:
#     engine <- store <- sdk <- services <- game <- scenes <- app
# except that sdk (the SDK stand-ins) stands on the engine alone: it may not include store.
# levelrun (the in-process level runner for tests, benchmarks and tools) stands on scenes beside the
# app: the game does not ship it, so app may not include it. A folder of src/ that is not listed is an error.
# tests/, bench/ and tools/ may include anything and are not checked.
#
# Inside the engine every folder has a level (ENGINE_LEVELS, lowest first). A folder includes
# itself and folders of lower levels only, so folders of one level stay independent of each
# other and no cycle can form. src/engine/EngineModules.* sits above every folder. A new engine
# folder must be given a level here before it may be included or include anything.
#
# sdk/ and services/ are split into the same SDK families (FAMILIES): every file sits in one of
# them. Families are topics, not levels: one may include another's headers, but no two services
# files may include each other in a loop (a file and its header count as one), so the services
# can be read, and torn down, from the bottom up.
#
# game/data (the validating loader of the assets and the records it fills) includes no other game
# folder, so every part of the game may read its data without pulling the screens in.
#
# Usage: tools/check-includes.sh [repository root]   (default: the root this script lives in)
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

LAYERS="engine store sdk services game scenes levelrun app"
FAMILIES="ads analytics remoteconfig consent engagement common"

# One level a line, lowest first.
ENGINE_LEVELS="
data math
platform
core
animation audio haptics navigation particle physics replay
render
cameras cloth ui
tween
"

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' src | sort -t: -k1,1 -k2,2n |
    awk -v layers="$LAYERS" -v levels="$ENGINE_LEVELS" -v families="$FAMILIES" '
    BEGIN {
        f = split(families, fl, " ")
        for (i = 1; i <= f; ++i) family[fl[i]] = 1
        n = split(layers, l, " ")
        for (i = 1; i <= n; ++i) layerRank[l[i]] = i
        m = split(levels, lines, "\n")
        level = 0
        for (i = 1; i <= m; ++i) {
            k = split(lines[i], names, " ")
            if (k == 0) continue
            ++level
            for (j = 1; j <= k; ++j) engineLevel[names[j]] = level
        }
        topLevel = level + 1  # src/engine/EngineModules.*
        bad = 0
    }
    function report(where, what, why) {
        if (what == "") printf "%s  (%s)\n", where, why
        else printf "%s: %s  (%s)\n", where, what, why
        ++bad
    }
    # The engine folder of a path below engine/ ("" for a file directly in it).
    function engineFolder(path,    parts, count) {
        count = split(path, parts, "/")
        return count > 2 ? parts[2] : ""
    }
    {
        # grep gives file:line:text
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        target = text
        sub(/^[^"<]*["<]/, "", target)
        sub(/[">].*$/, "", target)
        where = file ":" line
        include = "#include \"" target "\""

        rel = substr(file, 5)  # without "src/"
        fromLayer = rel; sub(/\/.*/, "", fromLayer)
        toLayer = target; sub(/\/.*/, "", toLayer)
        if (!(fromLayer in layerRank)) {
            if (!(fromLayer in unlisted)) report(file, "src/" fromLayer, "not a layer in tools/check-includes.sh")
            unlisted[fromLayer] = 1
            next
        }
        if ((fromLayer == "sdk" || fromLayer == "services") && !(file in placed)) {
            placed[file] = 1
            count = split(rel, parts, "/")
            if (count < 3 || !(parts[2] in family))
                report(file, fromLayer "/" (count < 3 ? "" : parts[2]), "not in a family folder listed in tools/check-includes.sh")
        }
        if (!(toLayer in layerRank) || index(target, "/") == 0) next  # system and library headers
        if (rel ~ /^game\/data\// && target ~ /^game\// && target !~ /^game\/data\//) {
            report(where, include, "the loaders in game/data include no other game folder")
            next
        }
        if (fromLayer == "sdk" && toLayer == "store") {
            report(where, include, "sdk stands on the engine alone")
            next
        }
        if (fromLayer == "services" && toLayer == "services") {
            fromUnit = rel; sub(/\.(h|cpp)$/, "", fromUnit)
            toUnit = target; sub(/\.h$/, "", toUnit)
            if (fromUnit != toUnit && !((fromUnit, toUnit) in edge)) {
                edge[fromUnit, toUnit] = 1
                adj[fromUnit, ++degree[fromUnit]] = toUnit
                unit[fromUnit] = 1
            }
        }
        if (fromLayer == "app" && toLayer == "levelrun") {
            report(where, include, "the game does not ship the level runner")
            next
        }
        if (layerRank[toLayer] > layerRank[fromLayer]) {
            report(where, include, fromLayer " may not include " toLayer)
            next
        }
        if (fromLayer != "engine" || toLayer != "engine") next

        from = engineFolder(rel)
        to = engineFolder(target)
        if (from != "" && !(from in engineLevel)) {
            report(where, include, "engine/" from " has no level in tools/check-includes.sh")
            next
        }
        if (to != "" && !(to in engineLevel)) {
            report(where, include, "engine/" to " has no level in tools/check-includes.sh")
            next
        }
        if (from == to) next
        fromLevel = from == "" ? topLevel : engineLevel[from]
        toLevel = to == "" ? topLevel : engineLevel[to]
        if (toLevel >= fromLevel) {
            fromName = from == "" ? "the engine root" : "engine/" from
            toName = to == "" ? "the engine root" : "engine/" to
            report(where, include, fromName " may not include " toName)
        }
    }
    # Depth-first over the services include graph; an include back to a file on the current path
    # closes a loop, reported with its files in order.
    function visit(u,    i, v, k, loop) {
        state[u] = 1
        path[++depth] = u
        for (i = 1; i <= degree[u]; ++i) {
            v = adj[u, i]
            if ((v in state) && state[v] == 1) {
                loop = ""
                for (k = 1; k <= depth; ++k) if (loop != "" || path[k] == v) loop = loop "src/" path[k] " -> "
                report(loop "src/" v, "", "services files include each other in a loop")
            } else if (!(v in state)) {
                visit(v)
            }
        }
        --depth
        state[u] = 2
    }
    END {
        depth = 0
        for (u in unit) if (!(u in state)) visit(u)
        if (bad > 0) {
            printf "%d include(s) point the wrong way\n", bad > "/dev/stderr"
            exit 1
        }
    }'

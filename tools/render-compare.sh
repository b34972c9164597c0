#!/usr/bin/env bash
# The same moments drawn by two builds of the game, side by side in one PNG per moment: the main
# menu, the busiest level's aim view and its last shot in flight, each played with the level's
# stored winning input. Offscreen; needs no display.
#
#   tools/render-compare.sh BEFORE_BINARY AFTER_BINARY [OUT_DIR] [WxH]
#       OUT_DIR defaults to build/render-compare; WxH (both builds must know --window-size) to
#       their default size. Writes OUT_DIR/render-{menu,aim,shot}.png (before left, after right)
#       and a 3× enlargement of each shot's bottom-left quarter, render-*-detail.png, and prints
#       for each moment how many pixels differ and by how much.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[[ $# -ge 2 ]] || { sed -n '2,10p' "$0" >&2; exit 2; }
before="$1"
after="$2"
out="${3:-$root/build/render-compare}"
size=()
[[ -n "${4:-}" ]] && size=(--window-size "$4")
join="$root/build/tools/velmora_sidebyside"
[[ -x "$join" ]] || { echo "build velmora_sidebyside first (ninja -C build velmora_sidebyside)" >&2; exit 2; }
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The level with the most players: 40 as shipped. Moments in seconds from the game scene's start.
level=39
input="$root/assets/solutions/level40.json"
shoot() {  # binary name moment [--input FILE] [--level N]
    local game="$1" name="$2" at="$3"
    shift 3
    "$game" --data-dir "$scratch/data-$name-$(basename "$game")-$RANDOM" --scene MainMenu "$@" "${size[@]}" \
        --screenshot "$scratch/$name.png" --at "$at" >/dev/null 2>&1
}
for moment in "menu 1.0" "aim 8.0 --level $level --input $input" "shot 17.9 --level $level --input $input"; do
    read -r name at rest <<<"$moment"
    # shellcheck disable=SC2086 # the moment's options are words
    shoot "$before" "$name" "$at" $rest && mv "$scratch/$name.png" "$scratch/$name-before.png"
    # shellcheck disable=SC2086
    shoot "$after" "$name" "$at" $rest && mv "$scratch/$name.png" "$scratch/$name-after.png"
    echo "$name: $("$join" "$out/render-$name.png" "$scratch/$name-before.png" "$scratch/$name-after.png")"
    read -r w h < <(file "$scratch/$name-after.png" | sed 's/.* \([0-9]*\) x \([0-9]*\).*/\1 \2/')
    "$join" "$out/render-$name-detail.png" "$scratch/$name-before.png" "$scratch/$name-after.png" \
        --crop 0 $((h / 2)) $((w / 2)) $((h / 2)) --zoom 3 >/dev/null
    echo "$out/render-$name.png"
done

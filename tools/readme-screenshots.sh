#!/usr/bin/env bash
# Writes the README's screenshots of the game (540x960, offscreen; not the perf-render pairs): the aim view,
# the four environments, the main menu, the HUD in play, the settings panel, the shop, level complete (with
# and without three keys), level failed and the chest room. Each is one run from a store written with
# sqlite3 (the chest room's comes from tools/chest-room-screenshot.sh).
#
#   tools/readme-screenshots.sh [OUT_DIR] [path/to/velmora]      defaults: docs, build/velmora
#
# Needs xvfb-run and sqlite3.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/docs}"
velmora="${2:-$root/build/velmora}"
sol="$root/assets/solutions"
for tool in xvfb-run sqlite3; do
    command -v "$tool" >/dev/null || { echo "readme-screenshots: $tool is needed" >&2; exit 2; }
done
[ -x "$velmora" ] || { echo "readme-screenshots: no game at $velmora" >&2; exit 2; }
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# shot NAME SECONDS LEVEL STORE_ROWS INPUT_JSON: level LEVEL (0-based) from the main menu, a fresh
# store holding STORE_ROWS (settings rows, may be empty), the input script, a PNG at SECONDS.
shot() {
    local name="$1" at="$2" level="$3" rows="$4" input="$5" dir="$scratch/$1"
    mkdir -p "$dir"
    sqlite3 "$dir/settings.db" "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
        ${rows:+INSERT INTO settings VALUES $rows;}"
    [[ "$input" == /* ]] || { echo "$input" >"$dir/input.json"; input="$dir/input.json"; }
    xvfb-run -a "$velmora" --data-dir "$dir" --scene MainMenu --level "$level" --input "$input" \
        --screenshot "$out/$name.png" --at "$at" >/dev/null 2>&1 ||
        { echo "readme-screenshots: $name failed" >&2; exit 1; }
    echo "wrote $out/$name.png"
}

play='{"taps":[{"t":1.0,"tap":"PlayBtn"}]}'
player="('coins',1234),('CollectedRewardKeys',2),('currentLevel',7)"
# The level fades in over about 1.5 s after PLAY; the first four come round the environments.
shot aim-view 2.4 0 "" "$play"
shot env-park 1.9 1 "" "$play"
shot env-beach 2.4 2 "" "$play"
shot env-winter 2.4 3 "" "$play"
shot env-night 2.4 4 "" "$play"
shot main-menu 3.0 7 "$player" '{}'
shot settings 1.8 7 "$player" '{"taps":[{"t":1.0,"tap":"SettingBtn"}]}'
shot shop 3.0 7 "$player" '{"taps":[{"t":1.0,"tap":"CustomizeBtn"}]}'
# Level 4's stored input: praise on the first pass at 2.95 s, the goal at 16.5 s, its screen 5 s later
# (at 22.8 s the multiplier's marker stands on 5X).
shot play-hud 3.2 3 "('coins',320),('currentLevel',3)" "$sol/level04.json"
shot level-complete 22.8 3 "('coins',320),('currentLevel',3)" "$sol/level04.json"
# Level 13's stored input picks up the third key; its screen is up at 16 s.
shot level-complete-keys 18.5 12 "('coins',480),('CollectedRewardKeys',2),('currentLevel',12)" \
    "$sol/level13.json"
# A short kick at level 3's defender, who wins the ball: the failed screen is up at 2.5 s.
shot level-failed 4.5 2 "('coins',320),('currentLevel',2)" \
    '{"swipes":[{"t":0.4583,"duration":0.35,"points":[[222.8,1182.0],[300,1000],[400,800],[500,600]]}]}'
"$root/tools/chest-room-screenshot.sh" "$out/chest-room.png" "$velmora"

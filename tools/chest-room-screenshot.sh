#!/usr/bin/env bash
# Writes the README's screenshot of the chest room: a key level won twice headless into a scratch
# data folder (a key each time), then a second key level won offscreen with taps that open the room
# from the passed screen and open two chests.
#
#   tools/chest-room-screenshot.sh [OUT.png] [path/to/velmora]
#
# Needs xvfb-run for the offscreen window (the screenshot renders with OpenGL).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-chest-room.png}"
velmora="${2:-$root/build/velmora}"

command -v xvfb-run >/dev/null || {
    echo "chest-room-screenshot: xvfb-run is needed (apt-get install xvfb)" >&2
    exit 2
}
[ -x "$velmora" ] || {
    echo "chest-room-screenshot: no game at $velmora; build first or pass its path" >&2
    exit 2
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Stored level 12 (file level13): its winning input picks up the key, and a replay picks it up again.
for level in 12 12; do
    input="$root/assets/solutions/$(printf 'level%02d.json' $((level + 1)))"
    "$velmora" --headless --data-dir "$scratch/data" --scene MainMenu --level "$level" --input "$input" \
        --seconds 16 >/dev/null 2>&1
done

# Level 36's winning input picks up the third key and wins at about 11 s; its passed screen is up
# 5 s later, with the chest button.
python3 - "$root/assets/solutions/level37.json" "$scratch/input.json" <<'PY'
import json, sys
script = json.load(open(sys.argv[1]))
script["taps"] = [{"t": 18.0, "tap": "ChestBoxButton"}, {"t": 19.5, "tap": "ChestBox1"}, {"t": 20.0, "tap": "ChestBox3"}]
json.dump(script, open(sys.argv[2], "w"))
PY
xvfb-run -a "$velmora" --data-dir "$scratch/data" --scene MainMenu --level 36 --input "$scratch/input.json" \
    --screenshot "$out" --at 20.6 >/dev/null 2>&1
echo "wrote $out"

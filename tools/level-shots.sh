#!/usr/bin/env bash
# Offscreen screenshots of shipped levels played with their stored winning input, at four moments
# of each: the aim view (the first kicker once the level has faded in, before any swipe), the
# scoring kick in flight, the celebration and the goal replay behind the result panel.
#
#   tools/level-shots.sh [BUILD_DIR] [OUT_DIR] [FIRST] [LAST]
#       defaults: build, shots, levels 1 to 10 (numbers as the player sees them)
#
# Writes OUT_DIR/levelNN-aim.png, -flight.png, -celebration.png and -replay.png. Each level is
# first run headless with its input to read when the kicks and the goal come from the trace.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-shots}"
first="${3:-1}"
last="${4:-10}"
game="$build/velmora"
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The "t" of the first or last trace line with this event.
event_time() { grep "\"event\":\"$2\"" "$1" | sed -n "$3" | sed 's/.*"t":\([0-9.]*\).*/\1/'; }

for n in $(seq "$first" "$last"); do
    nn="$(printf '%02d' "$n")"
    input="$root/assets/solutions/level$nn.json"
    level=$((n - 1))
    trace="$scratch/level$nn.trace"
    "$game" --headless --data-dir "$scratch/data$nn" --scene MainMenu --level "$level" --input "$input" \
        --seconds 60 --trace "$trace" 2>/dev/null
    last_kick="$(event_time "$trace" kickEvent '$p')"
    goal="$(event_time "$trace" Onpassed 1p)"
    [[ -n "$goal" ]] || { echo "level $n: the stored input did not score" >&2; exit 1; }
    # The result panel opens 5 s after the goal and the replay loops 1.5 s after that.
    declare -A at=(
        [aim]=2.2
        [flight]="$(awk -v t="$last_kick" -v g="$goal" 'BEGIN { print t + (g - t) * 0.5 }')"
        [celebration]="$(awk -v g="$goal" 'BEGIN { print g + 3.0 }')"
        [replay]="$(awk -v g="$goal" 'BEGIN { print g + 7.3 }')"
    )
    # The level fades in over 2 s, so the aim view is taken with no input, the kicker still waiting.
    "$game" --data-dir "$scratch/data$nn" --scene MainMenu --level "$level" \
        --screenshot "$out/level$nn-aim.png" --at "${at[aim]}" >/dev/null 2>&1
    for moment in flight celebration replay; do
        "$game" --data-dir "$scratch/data$nn" --scene MainMenu --level "$level" --input "$input" \
            --screenshot "$out/level$nn-$moment.png" --at "${at[$moment]}" >/dev/null 2>&1
    done
    echo "level $n: aim ${at[aim]} s, flight ${at[flight]} s, celebration ${at[celebration]} s, replay ${at[replay]} s"
done

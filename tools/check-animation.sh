#!/usr/bin/env bash
# Fails when assets/animation/*.json is not what the authoring script writes, so nobody hand-edits
# a generated controller or forgets to re-run the script after changing a pose.
#
#   tools/check-animation.sh          compare, show a diff and exit 1 on any difference
#
# Needs only python3 with its standard library. The script runs on a copy of the authoring
# folder, so it writes next to the copy and the working tree is never touched.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
animation="$root/assets/animation"

command -v python3 >/dev/null || {
    echo "check-animation: python3 is needed to run assets/animation/authoring/build.py" >&2
    exit 2
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -r "$animation/authoring" "$scratch/authoring"
# -B: no __pycache__ inside the copy; a fixed hash seed so set or dict-of-set order cannot vary.
PYTHONHASHSEED=0 python3 -B "$scratch/authoring/build.py"

status=0
shopt -s nullglob
for written in "$scratch"/*.json; do
    name="$(basename "$written")"
    committed="$animation/$name"
    if [[ ! -f "$committed" ]]; then
        echo "check-animation: the authoring script writes $name, which is not committed" >&2
        status=1
    elif ! diff -u --label "committed/$name" --label "regenerated/$name" "$committed" "$written"; then
        status=1
    fi
done
# A generated file that the script no longer writes would linger; humanoid.json is hand-kept.
for committed in "$animation"/*.json; do
    name="$(basename "$committed")"
    [[ "$name" == humanoid.json || -f "$scratch/$name" ]] && continue
    echo "check-animation: $name is committed but the authoring script no longer writes it" >&2
    status=1
done

if [[ $status -ne 0 ]]; then
    echo "check-animation: assets/animation differs from its authoring script;" \
        "run python3 assets/animation/authoring/build.py and commit the result" >&2
else
    echo "check-animation: assets/animation matches its authoring script"
fi
exit $status

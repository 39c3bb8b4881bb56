#!/usr/bin/env bash
# Installs the game with `cmake --install`, moves the installed tree elsewhere, and runs it headless
# from an unrelated working folder: it must find its service settings and sound cues in the tree it
# came with, save its progress in the given data folder, and end with its summary line.
# Usage: installed.sh <cmake> <build folder> <folder for the log>
set -uo pipefail

cmake=${1:?usage: installed.sh <cmake> <build folder> <output folder>}
build=${2:?usage: installed.sh <cmake> <build folder> <output folder>}
out=${3:?usage: installed.sh <cmake> <build folder> <output folder>}
frames=300

scratch=$(mktemp -d) || { echo "FAIL: cannot create a temporary folder" >&2; exit 1; }
trap 'rm -rf "$scratch"' EXIT
rm -rf "$out"
mkdir -p "$out"

fail() {
    echo "FAIL: $*" >&2
    [[ -s $out/game.log ]] && { echo "--- $out/game.log:" >&2; tail -n 30 "$out/game.log" >&2; }
    exit 1
}

"$cmake" --install "$build" --prefix "$scratch/installed" >"$out/install.log" 2>&1 ||
    fail "cmake --install failed (see $out/install.log)"
mv "$scratch/installed" "$scratch/moved" || fail "cannot move the installed tree"
game=$scratch/moved/bin/skirmish
data=$scratch/moved/share/skirmish
[[ -x $game ]] || fail "no game at $game after the install"
[[ -f $data/content/settings/services.json ]] || fail "the service settings were not installed"
[[ $(find "$data/sounds" -name '*.wav' | wc -l) -eq 26 ]] || fail "the 26 sound cues were not installed"

"$game" --help >"$out/help.out" 2>&1 || fail "--help did not exit 0"
grep -q "^usage: skirmish" "$out/help.out" || fail "--help printed no usage"

mkdir -p "$scratch/elsewhere" "$scratch/saves"
(cd "$scratch/elsewhere" &&
    SKIRMISH_DATA_DIR="$scratch/saves" "$game" --headless --frames "$frames" >"$out/game.out" 2>"$out/game.log")
status=$?
((status == 0)) || fail "the installed game exited with status $status"

grep -qxF "[info] Game data in $data" "$out/game.log" || fail "the game did not take its data from the moved tree"
if grep -q '^\[error\]' "$out/game.log"; then
    fail "the installed game reported errors"
fi
grep -q "^Headless run: $frames frames, " "$out/game.out" || fail "no summary line on standard output"
[[ -f $scratch/saves/preferences.json ]] || fail "no progress was saved in the data folder"
echo "PASS: the installed tree runs from $scratch/elsewhere with its own data ($(cat "$out/game.out"))"

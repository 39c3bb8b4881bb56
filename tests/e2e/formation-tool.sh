#!/usr/bin/env bash
# Runs the formation-authoring tool in a real X window: paints a cell with the mouse, presses save and
# waits for the pattern in the per-user data folder, then closes the tool and expects a clean exit.
# Usage: formation-tool.sh <skirmish_formation_tool binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

tool=${1:?usage: formation-tool.sh <tool binary> [output folder]}
out=${2:-$PWD/e2e_formation_tool}
deadline=$((SECONDS + 80))

reference_width=1440
reference_height=2960
# Centres of the grid's first cell and of the save button, in reference pixels from the top-left.
first_cell=(94 316)
save_button=(1260 1820)

session_setup tool.log "$tool" import
saved=$data_dir/formationData.json

start_app "$tool"
wait_for_window

# Clicks a point given in reference pixels, scaled to the window's current size.
click() {
    local w h
    read -r _ _ w h < <(window_geometry)
    local x=$((($1 * w + reference_width / 2) / reference_width))
    local y=$((($2 * h + reference_height / 2) / reference_height))
    echo "Clicking $3 at $x,$y"
    xdotool mousemove --window "$window" "$x" "$y" click "${4:-1}" || fail "xdotool could not click $3"
}

# The scene is drawn once its first cells are laid out; until the weight shows, a click may land early.
until grep -q "Window on the" "$out/tool.log"; do
    alive "before it drew its window"
    out_of_time && fail "the tool never reported its window"
    sleep 0.2
done

# Paints the first cell with the pawn selected at start, then saves; repeated until the file appears,
# in case a click came before the tool read input.
until [[ -s $saved ]]; do
    alive "while painting and saving"
    out_of_time && fail "no $saved was written"
    click "${first_cell[@]}" "the first cell"
    sleep 0.5
    click "${save_button[@]}" "the save button"
    for _ in $(seq 20); do
        [[ -s $saved ]] && break
        sleep 0.2
    done
done
import -window root "png:$out/saved.png" 2>/dev/null
grep -q '"identifier": "all_1s"' "$saved" || fail "the saved pattern is not all pawns: $(cat "$saved")"
grep -q '"weight": 1,' "$saved" || fail "the saved pattern does not weigh 1: $(cat "$saved")"
grep -q '\[1,0,0,0,0,0,0,0,0,0,0\]' "$saved" || fail "the first cell is not the pawn: $(cat "$saved")"
grep -q "Pattern saved with identifier: all_1s, weight: 1" "$out/tool.log" || fail "the tool did not report the save"
cp "$saved" "$out/"

quit_cleanly
echo "PASS: the tool painted a cell and saved it (screenshot and file in $out)"

#!/usr/bin/env bash
# Plays one battle of two armies placed by code in a real X window: waits for it to start, takes a
# screenshot while units fight and coins fly, waits for its end, then closes the game and expects a
# clean exit.
# Usage: battle.sh <skirmish_battle_probe binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

probe=${1:?usage: battle.sh <battle probe binary> [output folder]}
out=${2:-$PWD/e2e_battle}
deadline=$((SECONDS + 200))

session_setup battle.log "$probe" import
start_app "$probe" "$data_dir"
wait_for_window

until grep -q "battle started" "$app_log"; do
    alive "before the battle started"
    out_of_time && fail "the battle never started"
    sleep 0.2
done
# The fronts meet within a few seconds; the picture shows units, bars, arrows and the first coins.
sleep 4
import -window root "png:$out/fighting.png" 2>/dev/null

until grep -q "battle ended" "$app_log"; do
    alive "while the battle ran"
    out_of_time && fail "the battle did not end"
    sleep 0.5
done
import -window root "png:$out/ended.png" 2>/dev/null
grep -m1 "battle ended" "$app_log"

quit_cleanly
echo "PASS: a battle ran to its end in the window (screenshots in $out)"

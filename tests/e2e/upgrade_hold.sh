#!/usr/bin/env bash
# Plays the built game in a real X window: opens the upgrades tab, holds the hero's damage buy button
# until the store holds the levels it bought, goes back to the main menu, quits, and finds the levels
# (and the wallet they cost) in the store the game left behind.
# Usage: upgrade_hold.sh <skirmish binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/main-screen.sh"

game=${1:?usage: upgrade_hold.sh <skirmish binary> [output folder]}
out=${2:-$PWD/e2e_upgrade_hold}
deadline=$((SECONDS + 180))

# The hero card's damage buy button in canvas units from the top centre of the canvas, whose scale is
# the geometric mean of the window's width and height ratios to the reference screen.
buy_x_units=395
buy_y_units_from_top=854
level_key=UpgradeGroup_hero_damage_Level
# The starting 500 gold buys levels 2 and 3 (220 and 264 gold), and the hold buys one after the other.
wanted_level=3
wanted_wallet=16

session_setup game.log "$game" import compare identify python3
# A returning player: the tutorial is over.
seed_store FirstTime 0
open_main_menu "$game"

click "$upgrades_tab_x" "the upgrades tab"
settle "$out/3-upgrades.png" upgrades_open 25 || fail "clicking the upgrades tab did not open the upgrade menu"

read -r buy_x buy_y < <(canvas_point_from_top "$buy_x_units" "$buy_y_units_from_top")
echo "Holding the hero's damage buy button at $buy_x,$buy_y"
xdotool mousemove --window "$window" "$buy_x" "$buy_y" mousedown 1 || fail "xdotool could not press the buy button"
until (($(stored "$level_key") >= wanted_level)) || out_of_time; do
    alive "while the buy button was held"
    sleep 0.2
done
level=$(stored "$level_key")
shot "$out/4-held.png"
xdotool mouseup 1 || fail "xdotool could not release the buy button"
((level >= wanted_level)) || fail "holding the buy button left the hero's damage at level $level in the store (wanted $wanted_level)"
echo "The hold bought the hero's damage up to level $level"

click "$main_menu_tab_x" "the main menu tab"
settle "$out/5-main-menu-again.png" main_menu_back 25 || fail "the main menu tab did not bring the main menu back"
alive "after returning to the main menu"
(($(stored "$level_key") == level)) || fail "the level in the store changed after the hold ended"

echo "Asking the game to quit"
quit_cleanly
after_quit=$(stored "$level_key")
wallet=$(stored PlayerCurrency)
((after_quit == level)) || fail "the store held level $after_quit after the quit, not $level"
[[ $wallet == "$wanted_wallet" ]] || fail "the store held the wallet '$wallet', wanted $wanted_wallet (500 - 220 - 264)"
echo "PASS: a held buy button bought level $level of the hero's damage, and the store kept it with the wallet"

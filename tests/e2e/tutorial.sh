#!/usr/bin/env bash
# A first-time player in a real X window, from an empty data folder: the tutorial's placement by its
# ghost units, the battle with the grenade tap, the end panel, an upgrade bought in the upgrade lesson,
# the main-menu tab and the start button; the store must then hold "FirstTime" 0.
# Usage: tutorial.sh <skirmish binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/main-screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tutorial-steps.sh"

game=${1:?usage: tutorial.sh <skirmish binary> [output folder]}
out=${2:-$PWD/e2e_tutorial}
deadline=$((SECONDS + 330))

# The hero card's damage buy button in canvas units from the top centre (as upgrade_hold.sh presses it).
buy_x_units=395
buy_y_units_from_top=854

session_setup tutorial.log "$game" import compare identify python3
open_main_menu "$game"
place_the_army_and_start_the_battle

# The game stands still for the grenade lesson until the grenade button is tapped.
until grep -q -E "Level 1 (won|lost)" "$app_log"; do
    alive "while the tutorial battle ran"
    out_of_time && fail "the tutorial battle did not end"
    grep -q "Tutorial step [0-9]*: GrenadeTapped" "$app_log" && press -400 230 "the grenade button" >/dev/null
    sleep 1
done
grep -q "Tutorial step [0-9]*: GrenadeTapped" "$app_log" || fail "the battle ended without the grenade lesson"
shot "$out/4-end-panel.png"

# With gold the end panel offers the skip (after 3 s of real time), without it only the continue button.
gold=$(grep -m1 -o -E "Level 1 (won|lost), gold earned [0-9]+" "$app_log")
gold=${gold##* }
until grep -q "Tutorial step [0-9]*: UpgradesTabClicked" "$app_log"; do
    alive "on the end panel"
    out_of_time && fail "the end panel never led back to the main menu"
    if ((gold > 0)); then
        press 0 -580 "the skip button" 0.5 >/dev/null
    else
        press 0 -370 "the continue button" 0.5 >/dev/null
    fi
    sleep 1
done
sleep 0.5
click "$upgrades_tab_x" "the upgrades tab"
wait_record lastGameState 6 "the tap on the upgrades tab"
wait_log "Tutorial step [0-9]*: OnUpgradeMenu" "the upgrade lesson"
shot "$out/5-upgrade-lesson.png"

read -r buy_x buy_y < <(canvas_point_from_top "$buy_x_units" "$buy_y_units_from_top")
echo "Pressing the hero's damage buy button at $buy_x,$buy_y"
xdotool mousemove --window "$window" "$buy_x" "$buy_y" click 1 || fail "xdotool could not press the buy button"
wait_log "Tutorial step [0-9]*: MainMenuTabClicked" "the purchase"
(($(stored UpgradeGroup_hero_damage_Level) == 2)) || fail "the lesson's purchase is not in the store"

click "$main_menu_tab_x" "the main-menu tab"
wait_record lastGameState 0 "the tap on the main-menu tab"
wait_log "Tutorial step [0-9]*: StartButtonClicked" "the start button's step"
sleep 0.5
press 0 620 "the start button"
until [[ $(stored FirstTime none) == 0 ]]; do
    alive "after the start button"
    out_of_time && fail "the store does not hold FirstTime 0 after the start button"
    sleep 0.2
done
wait_record tutorialActive false "the start button"
shot "$out/6-next-level.png"

quit_cleanly
echo "PASS: the tutorial was played through in the window; the store holds FirstTime 0"

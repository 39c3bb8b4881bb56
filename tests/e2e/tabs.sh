#!/usr/bin/env bash
# Plays the built game in a real X window: waits out the splash, opens the upgrades tab with the mouse,
# goes back to the main menu, then closes the game and expects a clean exit.
# Usage: tabs.sh <skirmish binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/main-screen.sh"

game=${1:?usage: tabs.sh <skirmish binary> [output folder]}
out=${2:-$PWD/e2e_tabs}
deadline=$((SECONDS + 160))

session_setup game.log "$game" import compare identify python3
# A returning player: the tutorial is over.
seed_store FirstTime 0
open_main_menu "$game"

click "$upgrades_tab_x" "the upgrades tab"
settle "$out/3-upgrades.png" upgrades_open 25 ||
    fail "clicking the upgrades tab did not change the screen above the tab bar" \
        "(difference $(difference "$out/2-main-menu.png" "$out/3-upgrades.png"), wanted at least $clearly_different)"
echo "The upgrades screen differs from the main menu by $(difference "$out/2-main-menu.png" "$out/3-upgrades.png")"

click "$main_menu_tab_x" "the main menu tab"
settle "$out/4-main-menu-again.png" main_menu_back 25 ||
    fail "the main menu tab did not bring the main menu back" \
        "(difference $(difference "$out/2-main-menu.png" "$out/4-main-menu-again.png"), wanted below $nearly_same)"
echo "The main menu came back within $(difference "$out/2-main-menu.png" "$out/4-main-menu-again.png") of the first one"
alive "after the clicks"

echo "Asking the game to quit"
quit_cleanly
echo "PASS: the tabs switch the screens and the game quits cleanly (screenshots in $out)"

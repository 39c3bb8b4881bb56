#!/usr/bin/env bash
# A first-time player leaves during the tutorial battle: the game is killed after the battle's start and
# before its end, started again, and must resume at the battle: the main menu with the tutorial active,
# the record past the last authored step.
# Usage: tutorial-resume.sh <skirmish binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/main-screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tutorial-steps.sh"

game=${1:?usage: tutorial-resume.sh <skirmish binary> [output folder]}
out=${2:-$PWD/e2e_tutorial_resume}
deadline=$((SECONDS + 240))
# The authored steps; the battle resume moves past the last of them.
authored_steps=5

session_setup tutorial.log "$game" import compare identify python3
open_main_menu "$game"
place_the_army_and_start_the_battle
grep -q -E "Level 1 (won|lost)" "$app_log" && fail "the battle ended before the game could be killed"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=
echo "Killed the game during the tutorial battle"

mv "$app_log" "$out/before-the-kill.log"
open_main_menu "$game"
wait_record currentStep "$authored_steps" "the battle resume"
[[ $(record_field battleStarted) == true ]] || fail "the resumed record lost the battle's start"
grep -q "Tutorial step" "$app_log" && fail "the battle resume showed a step"
shot "$out/3-resumed.png"
[[ $(stored FirstTime none) != 0 ]] || fail "the tutorial ended at the resume"

quit_cleanly
echo "PASS: killed during the tutorial battle, the game resumed at the battle"

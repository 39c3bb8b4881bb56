#!/usr/bin/env bash
# Plays boss level 1 in a real X window with the mouse: the boss tab, the boss entry's fight button, the
# pawn button, a dragged path of pawns across the lower field, the battle button, the fight to its end,
# then the end panel's skip (or continue when no gold was won). Then it quits and finds in the
# store the wallet the boss menu showed and, after a victory, boss level 2 (a defeat stores no level).
# Usage: boss.sh <skirmish_boss_probe binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/main-screen.sh"

probe=${1:?usage: boss.sh <boss probe binary> [output folder]}
out=${2:-$PWD/e2e_boss}
deadline=$((SECONDS + 260))

# Waits for a line of the probe's log matching $1 and prints it; $2 says what was awaited.
await_line() {
    local line
    until line=$(grep -m1 -E "$1" "$app_log"); do
        alive "while waiting for $2"
        out_of_time && fail "$2 never came"
        sleep 0.2
    done
    echo "$line"
}

# Clicks where the probe's line "click <what> at X Y" says; $1 names the target as the probe does.
click_announced() {
    local line x y
    line=$(await_line "^click $1 at " "$1 to come to rest")
    read -r x y <<<"${line##* at }"
    echo "Clicking $1 at $x,$y"
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.1 mouseup 1 || fail "xdotool could not click $1"
}

session_setup boss.log "$probe" import python3
start_app "$probe" "$data_dir"
wait_for_window

click_announced "the boss tab"
click_announced "the fight button"
click_announced "the pawn button"
path=$(await_line "^drag the field along " "the field to place on")
echo "Dragging pawns across the field"
drag_through "${path#drag the field along }"
import -window root "png:$out/placed.png" 2>/dev/null
click_announced "the battle button"
await_line "^boss battle started" "the boss battle" >/dev/null
sleep 3
import -window root "png:$out/fighting.png" 2>/dev/null

ended=$(await_line "^boss fight ended: " "the end of the boss fight")
echo "$ended"
import -window root "png:$out/end-panel.png" 2>/dev/null
result=$(sed -E 's/^boss fight ended: ([a-z]+);.*/\1/' <<<"$ended")
wallet_at_end=$(sed -E 's/.*; wallet ([0-9]+);.*/\1/' <<<"$ended")
level_gold=$(sed -E 's/.*; level gold ([0-9]+)$/\1/' <<<"$ended")
if ((level_gold == 0)); then
    click_announced "the continue button"
else
    click_announced "the skip button"
fi

back=$(await_line "^back in the boss menu; " "the boss menu after the end panel")
echo "$back"
wallet_shown=$(sed -E 's/.*; wallet ([0-9]+);.*/\1/' <<<"$back")
((wallet_shown == wallet_at_end + level_gold)) ||
    fail "the boss menu's wallet $wallet_shown is not the $wallet_at_end at the end of the fight plus its $level_gold gold"
until [[ $(stored PlayerCurrency) == "$wallet_shown" ]]; do
    alive "while waiting for the wallet in the store"
    out_of_time && fail "the store never held the wallet $wallet_shown (it holds $(stored PlayerCurrency))"
    sleep 0.2
done

quit_cleanly
[[ $(stored PlayerCurrency) == "$wallet_shown" ]] || fail "after the quit the store held the wallet $(stored PlayerCurrency), not $wallet_shown"
boss_level=$(stored CurrentBossLevel)
if [[ $result == victory ]]; then
    ((boss_level == 2)) || fail "a won boss level 1 left boss level '$boss_level' in the store (wanted 2)"
else
    ((boss_level == 0 || boss_level == 1)) || fail "a lost boss level 1 stored boss level '$boss_level'"
fi
echo "PASS: boss level 1 was played to its end ($result) with the mouse; the store holds the wallet $wallet_shown and boss level $boss_level"

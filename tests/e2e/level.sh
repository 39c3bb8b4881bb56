#!/usr/bin/env bash
# Plays the first ordinary level of a returning player in a real X window: play, a dragged path of
# pawns across the lower field, the battle, then skip on the end panel; the store must then hold
# level 2 and the level's gold in the wallet, also after the game quits.
# Usage: level.sh <skirmish binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/main-screen.sh"

game=${1:?usage: level.sh <skirmish binary> [output folder]}
out=${2:-$PWD/e2e_level}
deadline=$((SECONDS + 260))

# A new player's wallet.
start_wallet=500
same() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 == b + 0) }'; }

# Holds the left button down along rows of the lower field, half a unit apart, as a finger would.
drag_placements() {
    local x y px py points=()
    for y in -1.0 -1.5 -2.0 -2.5; do
        for x in -2.5 -2.0 -1.5 -1.0 -0.5 0.0 0.5 1.0 1.5 2.0 2.5; do
            read -r px py < <(world_point "$x" "$y")
            points+=("$px,$py")
        done
    done
    drag_through "${points[*]}"
}

session_setup level.log "$game" import compare identify python3
# A returning player: the tutorial is over.
seed_store FirstTime 0
open_main_menu "$game"

press 0 620 "the play button"
# The set-up saves the level counters.
until (($(stored CurrentLevel) == 1)); do
    alive "after the play button"
    out_of_time && fail "the play button set no level up (no level in the store)"
    sleep 0.2
done
press -510 520 "the pawn button"
sleep 0.3
drag_placements
shot "$out/3-placed.png"
press 0 200 "the battle button"

until grep -q -E "Level 1 (won|lost)" "$app_log"; do
    alive "while the battle ran"
    out_of_time && fail "the battle did not end"
    sleep 0.5
done
shot "$out/4-end-panel.png"
result=$(grep -m1 -o -E "Level 1 (won|lost), gold earned [0-9]+" "$app_log")
echo "$result"
[[ $result == *won* ]] || fail "the army lost the first level"
gold=${result##* }
((gold > 0)) || fail "the level earned no gold, so the end panel offers no skip"
wanted_wallet=$((start_wallet + gold))
(($(stored CurrentLevel) == 2)) || fail "the store does not hold level 2 after the win"

# The skip button shows after 3 s of real time; press it until the wallet holds the gold.
until same "$(stored PlayerCurrency)" "$wanted_wallet"; do
    alive "on the end panel"
    out_of_time && fail "the store's wallet is $(stored PlayerCurrency), wanted $wanted_wallet"
    press 0 -580 "the skip button" 0.5 >/dev/null
    sleep 1
done
shot "$out/5-after-skip.png"
echo "The store holds the wallet $wanted_wallet after the skip"

quit_cleanly
same "$(stored PlayerCurrency)" "$wanted_wallet" || fail "the wallet in the store changed at the quit"
(($(stored CurrentLevel) == 2)) || fail "the level in the store changed at the quit"
echo "PASS: the first level was played, won and skipped; the store holds level 2 and $wanted_wallet gold"

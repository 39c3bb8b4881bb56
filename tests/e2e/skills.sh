#!/usr/bin/env bash
# Uses the skill buttons by mouse in a real X window during the first level's battle, set up by the
# skills probe: drags from the grenade button to a field point and expects the grenade there, taps it
# and expects a second grenade elsewhere, clicks the fire-volley button and expects its arrows, drags
# from the catapult-volley button (farther than half the window) and expects both fireballs at that
# point, taps it and expects two more; then closes the game and expects a clean exit.
# Usage: skills.sh <skirmish_skills_probe binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

probe=${1:?usage: skills.sh <skills probe binary> [output folder]}
out=${2:-$PWD/e2e_skills}
deadline=$((SECONDS + 200))
# A window pixel is about 0.01 field units; the aim may land a few pixels off.
tolerance=0.06

# Waits for a line of the probe's output matching $1; $2 says what was awaited.
await() {
    until grep -q -e "$1" "$app_log"; do
        alive "while waiting for $2"
        out_of_time && fail "$2 never came"
        sleep 0.2
    done
}

# Prints the two numbers at the end of the probe's first line that starts with $1.
numbers() { grep -m1 "^$1" "$app_log" | awk '{ print $(NF - 1), $NF }'; }

# Waits until the probe has printed $2 lines starting with $1; $3 says what was awaited.
await_count() {
    until (($(grep -c "^$1" "$app_log") >= $2)); do
        alive "while waiting for $3"
        out_of_time && fail "$3 never came"
        sleep 0.2
    done
}

tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 || fail "xdotool could not tap at $1,$2"
}

# Presses at ($1, $2), moves to ($3, $4) in steps a frame apart and releases there.
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 || fail "xdotool could not press at $1,$2"
    sleep 0.3
    local step
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8)) ||
            fail "xdotool could not move the pointer"
        sleep 0.1
    done
    sleep 0.3
    xdotool mouseup 1 || fail "xdotool could not release"
}

# Fails unless the field point in the line after $1 is within the tolerance of ($2, $3).
landed_near() {
    read -r x y < <(numbers "$1")
    awk -v x="$x" -v y="$y" -v ex="$2" -v ey="$3" -v t="$tolerance" \
        'BEGIN { dx = x - ex; dy = y - ey; exit !(dx * dx + dy * dy <= t * t) }' ||
        fail "$1 $x $y, wanted within $tolerance of $2 $3"
    echo "$1 $x $y"
}

session_setup skills.log "$probe" import
start_app "$probe" "$data_dir"
wait_for_window
await "^battle started" "the battle's start"
await "^fireball target at" "the probe's list of points"
read -r grenade_x grenade_y < <(numbers "grenade button at")
read -r volley_x volley_y < <(numbers "fire volley button at")
read -r catapult_x catapult_y < <(numbers "catapult volley button at")
read -r aim_x aim_y < <(numbers "grenade target at")
read -r fire_x fire_y < <(numbers "fireball target at")

echo "Dragging the grenade from $grenade_x,$grenade_y to $aim_x,$aim_y"
drag "$grenade_x" "$grenade_y" "$aim_x" "$aim_y"
await "^grenade thrown at" "the dragged grenade"
landed_near "grenade thrown at" 1 2
import -window root "png:$out/grenade.png" 2>/dev/null

echo "Tapping the grenade button"
tap "$grenade_x" "$grenade_y"
await_count "grenade thrown at" 2 "the tapped grenade"
grep "^grenade thrown at" "$app_log" | sed -n 2p

echo "Clicking the fire-volley button at $volley_x,$volley_y"
tap "$volley_x" "$volley_y"
await "^fire volley fired" "the fire volley"
import -window root "png:$out/fire-volley.png" 2>/dev/null

echo "Dragging the catapult volley from $catapult_x,$catapult_y to $fire_x,$fire_y"
drag "$catapult_x" "$catapult_y" "$fire_x" "$fire_y"
await "^fireball thrown at" "the dragged catapult volley"
landed_near "fireball thrown at" -1 3
# Both catapults throw in the frame of the release, and the probe prints both before it flushes.
(($(grep -c "^fireball thrown at" "$app_log") == 2)) || fail "wanted a fireball from each of the two catapults"
import -window root "png:$out/catapult-volley.png" 2>/dev/null

echo "Tapping the catapult-volley button"
tap "$catapult_x" "$catapult_y"
await_count "fireball thrown at" 4 "the tapped catapult volley"
grep "^fireball thrown at" "$app_log" | sed -n 3,4p

quit_cleanly
echo "PASS: the grenade and the catapult volley landed where they were dragged, their taps threw too, and the fire volley fired (screenshots in $out)"

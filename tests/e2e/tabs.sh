#!/usr/bin/env bash
# Plays the built game in a real X window: waits out the splash, opens the upgrades tab with the mouse,
# goes back to the main menu, then closes the game and expects a clean exit.
# Usage: tabs.sh <skirmish binary> [folder for screenshots and logs]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

game=${1:?usage: tabs.sh <skirmish binary> [output folder]}
out=${2:-$PWD/e2e_tabs}
deadline=$((SECONDS + 55))

reference_width=1440
reference_height=2960
tab_bar_height=340
tab_centre_y=170
upgrades_tab_x=250
main_menu_tab_x=720

# Normalised RMSE over the part of the window above the tab bar.
clearly_different=0.12
nearly_same=0.06
settled=0.01

session_setup game.log "$game" import compare identify

start_app "$game"
wait_for_window

read -r left top width height < <(window_geometry)
[[ $width =~ ^[0-9]+$ && $height =~ ^[0-9]+$ ]] || fail "cannot read the geometry of window $window"
echo "Window $window is ${width}x${height} at $left,$top"
tab_bar_pixels=$(((tab_bar_height * height + reference_height - 1) / reference_height))
upper_area="${width}x$((height - tab_bar_pixels))+0+0"

# The window's own visual may be DirectColor, whose colours a capture of the window alone gets wrong;
# the root window is plain TrueColor, so the window is cut out of it.
shot() {
    local x y w h
    read -r x y w h < <(window_geometry)
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "png:$1" 2>>"$out/import.log" ||
        fail "could not take a screenshot (see $out/import.log)"
}

# Prints the normalised RMSE between two screenshots over the area above the tab bar.
difference() {
    local result
    result=$(compare -metric RMSE "$1[$upper_area]" "$2[$upper_area]" null: 2>&1)
    if [[ $result =~ \(([0-9.e+-]+)\) ]]; then
        echo "${BASH_REMATCH[1]}"
    else
        echo "compare failed on $1 and $2: $result"
    fi
}

number='^[0-9.e+-]+$'
below() {
    [[ $1 =~ $number && $2 =~ $number ]] || fail "not a measure: '$1' / '$2'"
    awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'
}

# Waits until the picture stops changing and a test on it holds; leaves the settled picture in $1.
# $2 names a test given the candidate screenshot; $3 is a bound in seconds.
settle() {
    local target=$1 condition=$2 limit=$((SECONDS + $3)) previous="$out/.previous.png" current="$out/.current.png"
    shot "$previous"
    while :; do
        sleep 0.3
        alive "while waiting for $(basename "$target")"
        shot "$current"
        if below "$(difference "$previous" "$current")" "$settled" && $condition "$current"; then
            mv "$current" "$target"
            rm -f "$previous"
            return 0
        fi
        mv "$current" "$previous"
        if ((SECONDS >= limit)) || out_of_time; then
            mv "$previous" "$target"
            return 1
        fi
    done
}

# Clicks a tab given by its reference x, scaled to the window's current size.
click() {
    local w h
    read -r _ _ w h < <(window_geometry)
    local x=$((($1 * w + reference_width / 2) / reference_width))
    local y=$((h - (tab_centre_y * h + reference_height / 2) / reference_height))
    echo "Clicking $2 at $x,$y"
    xdotool mousemove --window "$window" "$x" "$y" click 1 || fail "xdotool could not click $2"
}

shown() { below 0.02 "$(identify -format '%[fx:mean]' "$1" 2>/dev/null || echo 0)"; }
settle "$out/1-splash.png" shown 15 || fail "the window stayed black or never stopped changing"

left_splash() { ! below "$(difference "$out/1-splash.png" "$1")" "$clearly_different"; }
settle "$out/2-main-menu.png" left_splash 20 || fail "the splash did not give way to the main screen (see 2-main-menu.png)"

click "$upgrades_tab_x" "the upgrades tab"
upgrades_open() { ! below "$(difference "$out/2-main-menu.png" "$1")" "$clearly_different"; }
settle "$out/3-upgrades.png" upgrades_open 8 ||
    fail "clicking the upgrades tab did not change the screen above the tab bar" \
        "(difference $(difference "$out/2-main-menu.png" "$out/3-upgrades.png"), wanted at least $clearly_different)"
echo "The upgrades screen differs from the main menu by $(difference "$out/2-main-menu.png" "$out/3-upgrades.png")"

click "$main_menu_tab_x" "the main menu tab"
main_menu_back() { below "$(difference "$out/2-main-menu.png" "$1")" "$nearly_same"; }
settle "$out/4-main-menu-again.png" main_menu_back 8 ||
    fail "the main menu tab did not bring the main menu back" \
        "(difference $(difference "$out/2-main-menu.png" "$out/4-main-menu-again.png"), wanted below $nearly_same)"
echo "The main menu came back within $(difference "$out/2-main-menu.png" "$out/4-main-menu-again.png") of the first one"
alive "after the clicks"

echo "Asking the game to quit"
quit_cleanly
echo "PASS: the tabs switch the screens and the game quits cleanly (screenshots in $out)"

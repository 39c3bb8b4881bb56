#!/usr/bin/env bash
# Plays the built game in a real X window: waits out the splash, opens the upgrades tab with the mouse,
# goes back to the main menu, then closes the game and expects a clean exit.
# Usage: tabs.sh <skirmish binary> [folder for screenshots and logs]
set -uo pipefail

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

xvfb_pid=
game_pid=
data_dir=

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $out/game.log ]]; then
        echo "--- last lines of $out/game.log:" >&2
        tail -n 30 "$out/game.log" >&2
    fi
    echo "Screenshots and logs are in $out" >&2
    exit 1
}

stop() {
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    stop "$game_pid"
    stop "$xvfb_pid"
    [[ -n $data_dir ]] && rm -rf "$data_dir"
    rm -f "$out/.previous.png" "$out/.current.png"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

out_of_time() { ((SECONDS >= deadline)); }

for tool in Xvfb xdotool import compare identify; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
[[ -x $game ]] || fail "no game binary at $game"
rm -rf "$out"
mkdir -p "$out" || fail "cannot create $out"
data_dir=$(mktemp -d) || fail "cannot create a temporary save folder"

# Xvfb takes the display's lock file itself, so a server that lost the race for a number exits at once
# and the next number is tried; the lock must name our server before its socket is trusted.
start_xvfb() {
    local number lock
    for number in $(seq 90 99); do
        lock=/tmp/.X$number-lock
        Xvfb ":$number" -nolisten tcp -screen 0 600x1200x24 >"$out/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            if [[ $(tr -d ' \n' 2>/dev/null <"$lock") == "$xvfb_pid" ]] &&
                DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.1
        done
        stop "$xvfb_pid"
        xvfb_pid=
    done
    return 1
}
start_xvfb || fail "no free X display among :90..:99 (see $out/xvfb.log)"
echo "Xvfb is up on $DISPLAY"

# The X, D-Bus and GL driver libraries keep allocations until exit, which the leak checker would report
# as the game's; the game's own leaks are caught by the headless tests.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SKIRMISH_DATA_DIR="$data_dir" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$game" >"$out/game.log" 2>&1 &
game_pid=$!
alive() {
    kill -0 "$game_pid" 2>/dev/null && return 0
    wait "$game_pid"
    local status=$?
    game_pid=
    fail "the game exited $1 with status $status"
}

window=
for _ in $(seq 100); do
    alive "before its window appeared"
    window=$(xdotool search --onlyvisible --name '^Skirmish$' 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || fail "no window titled Skirmish appeared within 20 s"

# Prints the window's left, top, width and height on the screen.
window_geometry() {
    xdotool getwindowgeometry --shell "$window" |
        awk -F= '{ value[$1] = $2 } END { print value["X"], value["Y"], value["WIDTH"], value["HEIGHT"] }'
}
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

# SDL turns SIGTERM into its quit event, the path a closed window takes, so the quit hooks run.
echo "Asking the game to quit"
kill -TERM "$game_pid"
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game was still running 10 s after it was asked to quit"
wait "$game_pid"
status=$?
game_pid=
((status == 0)) || fail "the game exited with status $status"
if grep -q -e 'runtime error:' -e 'ERROR: AddressSanitizer' "$out/game.log"; then
    fail "the sanitizers reported errors"
fi
echo "PASS: the tabs switch the screens and the game quits cleanly (screenshots in $out)"

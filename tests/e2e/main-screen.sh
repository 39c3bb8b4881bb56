# Shared by the end-to-end scripts of the game itself: the main screen's geometry, screenshots of the
# part above the tab bar, waiting for the picture to settle, and the way to the main menu.
# A script sources x-session.sh and this file, calls session_setup, then open_main_menu.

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

# Starts the game ($1) and waits until the splash has given way to the main menu; leaves
# $out/1-splash.png and $out/2-main-menu.png.
open_main_menu() {
    start_app "$1"
    wait_for_window
    read -r left top width height < <(window_geometry)
    [[ $width =~ ^[0-9]+$ && $height =~ ^[0-9]+$ ]] || fail "cannot read the geometry of window $window"
    echo "Window $window is ${width}x${height} at $left,$top"
    tab_bar_pixels=$(((tab_bar_height * height + reference_height - 1) / reference_height))
    upper_area="${width}x$((height - tab_bar_pixels))+0+0"
    settle "$out/1-splash.png" shown 60 || fail "the window stayed black or never stopped changing"
    settle "$out/2-main-menu.png" left_splash 90 || fail "the splash did not give way to the main screen (see 2-main-menu.png)"
}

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
left_splash() { ! below "$(difference "$out/1-splash.png" "$1")" "$clearly_different"; }
upgrades_open() { ! below "$(difference "$out/2-main-menu.png" "$1")" "$clearly_different"; }
main_menu_back() { below "$(difference "$out/2-main-menu.png" "$1")" "$nearly_same"; }

# Prints a stored value, or $2 (0 unless given) while the store has none.
stored() {
    python3 - "$data_dir/preferences.json" "$1" "${2:-0}" <<'PY' 2>/dev/null || echo "${2:-0}"
import json, sys
entries = json.load(open(sys.argv[1]))["entries"]
entry = entries.get(sys.argv[2]) if isinstance(entries, dict) else None
print(entry["value"] if entry else sys.argv[3])
PY
}

# Writes a store holding one whole-number entry ($1 = $2), as the game would have left it.
seed_store() {
    python3 - "$data_dir/preferences.json" "$1" "$2" <<'PY' || fail "cannot write the store"
import hashlib, json, sys
entries = {sys.argv[2]: {"type": "int", "value": int(sys.argv[3])}}
compact = json.dumps(entries, separators=(",", ":"), sort_keys=True)
document = {"version": 1, "entries": entries, "checksum": hashlib.sha256(compact.encode()).hexdigest()}
open(sys.argv[1], "w").write(json.dumps(document, indent=2) + "\n")
PY
}

# Prints the window point of a canvas point given in reference units: x from the centre, y up from
# the anchor $3 (0 the bottom edge, the default; 0.5 the centre); the canvas scale is the geometric mean
# of the window's ratios to the reference screen.
canvas_point() {
    local w h
    read -r _ _ w h < <(window_geometry)
    awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" -v anchor="${3:-0}" -v rw="$reference_width" -v rh="$reference_height" \
        'BEGIN { s = sqrt((w / rw) * (h / rh)); printf "%d %d\n", w / 2 + x * s + 0.5, h - anchor * h - y * s + 0.5 }'
}

# Half the view's height in world units.
camera_size=6

# Prints the window point of a world point on the battlefield.
world_point() {
    local w h
    read -r _ _ w h < <(window_geometry)
    awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" -v size="$camera_size" \
        'BEGIN { k = h / (2 * size); printf "%d %d\n", w / 2 + x * k + 0.5, h / 2 - y * k + 0.5 }'
}

# Prints the window point of a canvas point given in reference units from the top centre of the canvas.
canvas_point_from_top() {
    local w h
    read -r _ _ w h < <(window_geometry)
    awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" -v rw="$reference_width" -v rh="$reference_height" \
        'BEGIN { s = sqrt((w / rw) * (h / rh)); printf "%d %d\n", w / 2 + x * s + 0.5, y * s + 0.5 }'
}

# Clicks the canvas point ($1, $2, anchor $4) of canvas_point; $3 names it.
press() {
    local x y
    read -r x y < <(canvas_point "$1" "$2" "${4:-0}")
    echo "Pressing $3 at $x,$y"
    xdotool mousemove --window "$window" "$x" "$y" click 1 || fail "xdotool could not press $3"
}

# Holds the left button down along the window points "X,Y X,Y ..." ($1), as a finger would.
drag_through() {
    local point first=1
    for point in $1; do
        if ((first)); then
            xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" mousedown 1 || fail "xdotool could not press the field"
            first=0
        else
            xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" || fail "xdotool could not drag over the field"
        fi
        # A few frames at each point, so the placement sees the finger there.
        sleep 0.06
    done
    xdotool mouseup 1 || fail "xdotool could not lift the finger"
}

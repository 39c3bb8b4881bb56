# Shared by the end-to-end scripts: a private Xvfb, the program under test in it, and the clean-up.
# A script sets out (its folder for screenshots and logs) and deadline, then calls session_setup.

xvfb_pid=
app_pid=
app_log=
data_dir=

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $app_log ]]; then
        echo "--- last lines of $app_log:" >&2
        tail -n 30 "$app_log" >&2
    fi
    echo "Screenshots and logs are in $out" >&2
    exit 1
}

cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    [[ -n $data_dir ]] && rm -rf "$data_dir"
    [[ -n ${out:-} ]] && rm -f "$out"/.*.png
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

out_of_time() { ((SECONDS >= deadline)); }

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

# Xvfb takes the display's lock file itself, so a server that lost the race for a number exits at once
# and the next number is tried; the lock must name our server before its socket is trusted. Several
# test runs on one machine each start all their windows at once, so the range is wide.
start_xvfb() {
    local number lock
    for number in $(seq 90 189); do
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

# Starts the program under test (the arguments) in the X session, its data in $data_dir and its output
# in $app_log; sets app_pid. The X, D-Bus and GL driver libraries keep allocations until exit, which
# the leak checker would report as the program's; its own leaks are caught by the headless tests.
start_app() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SKIRMISH_DATA_DIR="$data_dir" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        "$@" >"$app_log" 2>&1 &
    app_pid=$!
}

# Fails unless the program is still running; $1 says when it was checked.
alive() {
    kill -0 "$app_pid" 2>/dev/null && return 0
    wait "$app_pid"
    local status=$?
    app_pid=
    fail "the program exited $1 with status $status"
}

# Waits for the program's window and sets window.
wait_for_window() {
    window=
    for _ in $(seq 100); do
        alive "before its window appeared"
        window=$(xdotool search --onlyvisible --name '^Skirmish$' 2>/dev/null | head -n 1)
        [[ -n $window ]] && return 0
        sleep 0.2
    done
    fail "no window titled Skirmish appeared within 20 s"
}

# Prints the window's left, top, width and height on the screen.
window_geometry() {
    xdotool getwindowgeometry --shell "$window" |
        awk -F= '{ value[$1] = $2 } END { print value["X"], value["Y"], value["WIDTH"], value["HEIGHT"] }'
}

# SDL turns SIGTERM into its quit event, the path a closed window takes, so the quit hooks run. Fails
# unless the program ends within 10 s with status 0 and the sanitizers reported nothing in its log.
quit_cleanly() {
    kill -TERM "$app_pid"
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program was still running 10 s after it was asked to quit"
    wait "$app_pid"
    local status=$?
    app_pid=
    ((status == 0)) || fail "the program exited with status $status"
    if grep -q -e 'runtime error:' -e 'ERROR: AddressSanitizer' "$app_log"; then
        fail "the sanitizers reported errors"
    fi
}

# Checks the program ($2) and the commands the script needs (the rest), makes a fresh $out and a
# temporary data folder, and starts Xvfb; the program's output will go to $out/$1.
session_setup() {
    app_log=$out/$1
    local program=$2
    shift 2
    local command
    for command in Xvfb xdotool "$@"; do
        command -v "$command" >/dev/null || fail "$command is not installed (scripts/install-deps.sh installs it)"
    done
    [[ -x $program ]] || fail "no program at $program"
    rm -rf "$out"
    mkdir -p "$out" || fail "cannot create $out"
    data_dir=$(mktemp -d) || fail "cannot create a temporary data folder"
    start_xvfb || fail "no free X display among :90..:189 (see $out/xvfb.log)"
    echo "Xvfb is up on $DISPLAY"
}

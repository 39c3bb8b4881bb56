# Shared by the tutorial's end-to-end scripts: the saved progress record, and the first run's steps up to
# the tutorial battle's start, by real presses. Sourced after x-session.sh and main-screen.sh.

# Prints a field of the stored tutorial record as JSON (5, true), or none while there is no record.
record_field() {
    python3 - "$data_dir/preferences.json" "$1" <<'PY' 2>/dev/null || echo none
import json, sys
entries = json.load(open(sys.argv[1]))["entries"]
entry = entries.get("TutorialState") if isinstance(entries, dict) else None
print(json.dumps(json.loads(entry["value"])[sys.argv[2]]) if entry else "none")
PY
}

# Waits until the record's field $1 reads $2; $3 says what should have written it.
wait_record() {
    until [[ $(record_field "$1") == "$2" ]]; do
        alive "while waiting for $3"
        out_of_time && fail "$3 left the record's $1 at $(record_field "$1"), wanted $2"
        sleep 0.2
    done
    echo "The record's $1 is $2 after $3"
}

# Waits for a line of the game's log matching the pattern $1; $2 says what it means.
wait_log() {
    until grep -q -E "$1" "$app_log"; do
        alive "while waiting for $2"
        out_of_time && fail "$2 never came (no log line matching '$1')"
        sleep 0.2
    done
}

# A finger on a world point of the battlefield for a moment.
touch_field() {
    local px py
    read -r px py < <(world_point "$1" "$2")
    echo "Touching $3 at $px,$py"
    xdotool mousemove --window "$window" "$px" "$py" mousedown 1 || fail "xdotool could not touch $3"
    sleep 0.15
    xdotool mouseup 1 || fail "xdotool could not lift the finger from $3"
}

# The placement lesson by the ghost units (a pawn, then two archers), then the battle button.
place_the_army_and_start_the_battle() {
    wait_log "Tutorial step 0: PawnSelected" "the first step"
    press -510 520 "the pawn button"
    wait_record currentStep 1 "the tap on the pawn button"
    touch_field 0 -1.5 "the ghost pawn"
    wait_record currentStep 2 "the pawn's placement"
    press -170 520 "the archer button"
    wait_record currentStep 3 "the tap on the archer button"
    touch_field -1.5 -2.5 "the first ghost archer"
    sleep 0.5
    touch_field 1.5 -2.5 "the second ghost archer"
    wait_record currentStep 4 "the archers' placement"
    shot "$out/3-placed.png"
    press 0 200 "the battle button"
    wait_record battleStarted true "the battle button"
}

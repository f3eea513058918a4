#!/usr/bin/env bash
# Drives the real game in a real window, with real key and mouse events, and switches it to full screen and back.
#   window.sh PATH_TO_KIPZO
set -euo pipefail
game=$(realpath "$1")

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

if [ "${2:-}" != --inside ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # Leaks inside the system's graphics and sound libraries are not ours to mend.
    export XDG_DATA_HOME=$scratch ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none
    unset XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

    complaint=$(timeout 60 "$game" 2>&1) && fail "it ran without a display"
    [[ $complaint == "Kipzo: There is no display"* ]] || fail "without a display it said: $complaint"

    cp "$game" "$scratch/kipzo"
    complaint=$(timeout 60 "$scratch/kipzo" 2>&1) && fail "it ran without resources"
    [[ $complaint == "Kipzo: There are no resources"* ]] || fail "without resources it said: $complaint"

    xvfb-run --auto-servernum --server-args='-screen 0 1600x900x24 -noreset' "$0" "$game" --inside
    exit
fi

save=$XDG_DATA_HOME/Kipzo/userdata.dat
mkdir -p "$(dirname "$save")"
echo '{"currentMap": {"name": "Valley", "index": 1}, "preMap": {"name": "Valley", "index": 1}, "numCoin": 0}' >"$save"

start() {
    "$game" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    window=$(timeout 60 xdotool search --sync --name '^Kipzo$')
}

# What the X server says of the window, which is not always what SDL believes.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                                  /Width/ {w = $NF} /Height/ {h = $NF} END {print w "x" h "+" x "+" y}'
}

# Waits a while for the window to take that place.
expectGeometry() {
    for _ in $(seq 50); do
        [ "$(geometry)" == "$1" ] && return
        sleep 0.1
    done
    fail "$2: the window is at $(geometry)"
}

start
[[ $(xdotool getwindowgeometry "$window") == *1136x640* ]] || fail "the window is not 1136x640"

# The level's HUD is the first to save the record, in its envelope. Until then, keep pressing Play.
for _ in $(seq 150); do
    grep -q check "$save" && break
    xdotool mousemove --window "$window" 568 480 click 1
    sleep 1
done
grep -q check "$save" || fail "the mouse did not start a level"

# Closing the pause popup saves, so the file shows when the held key has led the hero through its first stars.
xdotool windowfocus "$window"
for _ in $(seq 60); do
    xdotool keydown Right sleep 2 keyup Right key Escape sleep 1 key Escape sleep 1
    grep -q 'numCoin\\":0' "$save" || break
done

kill -TERM $pid
wait $pid || fail "closing it gave the exit code $?"
grep -q 'numCoin\\":[1-9]' "$save" || fail "the keys did not steer the hero to any star"

start
windowed=$(geometry)
xdotool windowfocus "$window" key F11
expectGeometry 1600x900+0+0 "F11 did not make it cover the display"
xdotool key alt+Return
expectGeometry "$windowed" "Alt+Return did not bring the window back"
xdotool key F11
expectGeometry 1600x900+0+0 "F11 did not make it cover the display again"
kill -TERM $pid
wait $pid || fail "closing it in full screen gave the exit code $?"

start
expectGeometry 1600x900+0+0 "the next start did not remember full screen"
xdotool windowfocus "$window" key F11
expectGeometry "$windowed" "F11 did not bring the window back after a restart"
kill -TERM $pid
wait $pid || true

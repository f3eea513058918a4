#!/usr/bin/env bash
# Drives the real game in a real window, with real key and mouse events, switches it to full screen and back, and
# ends it in every way that a desktop can while an alert is up.
#   window.sh PATH_TO_KIPZO
set -euo pipefail
game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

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
    # A shell without job control starts its jobs deaf to Ctrl-C, which a terminal's player never is.
    env --default-signal=INT "$game" &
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

# The dock ties the window to the desktop entry by its class, and shows the window's own icon.
entryClass=$(sed -n 's/^StartupWMClass=//p' "$here/../packaging/kipzo.desktop.in")
[ -n "$entryClass" ] || fail "the desktop entry names no window class"
start
class=$(xprop -id "$window" WM_CLASS)
echo "$class"
[ "$class" == "WM_CLASS(STRING) = \"$entryClass\", \"$entryClass\"" ] || fail "the desktop entry says $entryClass"
# The game sets it just after the window shows.
# Read whole: a pipe that closes early could end xprop halfway, and the script with it.
for _ in $(seq 50); do
    icon=$(xprop -id "$window" _NET_WM_ICON)
    icon=${icon%%$'\n'*}
    [[ $icon == *"Icon (128 x 128)"* ]] && break
    sleep 0.1
done
echo "$icon"
[[ $icon == *"Icon (128 x 128)"* ]] || fail "the window has no icon"

# The sign-in button, whose connectivity test fails here without sending anything, is the quickest way to an alert.
# Its panel is cream where the menu behind it has sky and clouds.
isAlertUp() {
    local pixel
    pixel=$(import -window "$window" -crop 1x1+318+336 -depth 8 txt:- | grep -o 'srgb([0-9,]*)' | tr -dc '0-9,')
    IFS=, read -r red green blue <<<"$pixel"
    # Nothing is read while the window is still being drawn.
    [ -n "$blue" ] && [ "$red" -gt 230 ] && [ "$green" -gt 190 ] && [ $((red - blue)) -gt 30 ]
}
openAlert() {
    for _ in $(seq 60); do
        xdotool mousemove --window "$window" 80 80 click 1
        sleep 0.5
        isAlertUp && return
    done
    fail "Sign in showed no alert"
}

# Waits for the game to end after $1, which must take it less than 2 s, and leave the record as it was.
cp "$save" "$XDG_DATA_HOME/record.before"
endsBy() {
    local began
    began=$(date +%s%N)
    "${@:2}"
    for _ in $(seq 200); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.01
    done
    local took=$((($(date +%s%N) - began) / 1000000))
    kill -0 $pid 2>/dev/null && fail "the game was still running 2 s after $1"
    wait $pid || fail "after $1 the game gave the exit code $?"
    echo "$1 ended the game in $took ms"
    cmp -s "$save" "$XDG_DATA_HOME/record.before" || fail "$1 changed the record"
}

# What the window manager sends when its close button is pressed.
closeWindow() {
    perl -MX11::Protocol -e '
        my $x = X11::Protocol->new;
        my $window = $ARGV[0];
        $x->SendEvent($window, 0, 0, $x->pack_event(name => "ClientMessage", window => $window,
            type => $x->atom("WM_PROTOCOLS"), format => 32,
            data => pack("L5", $x->atom("WM_DELETE_WINDOW"), 0, 0, 0, 0)));
        $x->GetInputFocus;' "$window"
}

openAlert
endsBy "a TERM signal while the alert was up" kill -TERM $pid
start
openAlert
endsBy "an INT signal while the alert was up" kill -INT $pid
start
openAlert
endsBy "closing the window while the alert was up" closeWindow
start
sleep 3
endsBy "a TERM signal on the menu" kill -TERM $pid

# And the game's own way out: the quit card that Escape brings up on the menu, and its Yes.
start
for _ in $(seq 60); do
    xdotool windowfocus "$window" key Escape
    sleep 1.5
    xdotool mousemove --window "$window" 443 455 click 1
    sleep 0.5
    kill -0 $pid 2>/dev/null || break
done
endsBy "the quit card" true

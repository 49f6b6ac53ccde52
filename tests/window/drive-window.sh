#!/usr/bin/env bash
# Works the real window with the mouse and the keyboard, then replays the journal of that run hidden.
# Usage, on a display of its own: drive-window.sh TALVO MODEL
set -euo pipefail
talvo=$1 model=$2

HOME=$(mktemp -d)
export HOME XDG_RUNTIME_DIR=$HOME
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME WAYLAND_DISPLAY
journal=$HOME/.local/state/talvo/journals/talvo.0001.journal

"$talvo" "$model" &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$HOME"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$journal"
    exit 1
}

# The journal is flushed line by line, so it tells when the program has dealt with an action.
await() {
    for _ in {1..600}; do
        grep -qsE "$1" "$journal" && return
        kill -0 $program 2>/dev/null || break
        sleep 0.1
    done
    grep -qsE "$1" "$journal" || fail "the journal never said: $1"
}

await '^Check ActiveView "3D View'
window=$(timeout 60 xdotool search --sync --onlyvisible --name ' - Talvo$')
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"

# The plan is the left of the two views.
x=$((WIDTH / 4)) y=$((HEIGHT / 2))
xdotool mousemove --window "$window" $x $y click 1
await '^Check ActiveView "Floor Plan'
await '^Mouse LeftUp'

xdotool key Tab click 4 mousedown 2 mousemove_relative 20 10 mouseup 2 key Escape
await '^Key Tab'
await '^Mouse Wheel .* delta=120'
await '^Mouse MiddleUp'
await '^Key Escape'

xdotool key ctrl+w
await '^Command ID_WINDOW_CLOSE'
xdotool key ctrl+q
await '^End'
wait $program || fail "the program ended with status $?"
! grep DBG_WARN "$journal" || fail "there was a debug warning"

"$talvo" --replay "$journal" --hidden || fail "the run does not replay"

line=$(grep -n -m1 '^Check ActiveView "Floor Plan' "$journal" | cut -d: -f1)
sed "${line}s/Floor/Flour/" "$journal" >"$HOME/altered.journal"
! complaint=$("$talvo" --replay "$HOME/altered.journal" --hidden 2>&1) || fail "an altered journal replays"
[[ $complaint == *"altered.journal:$line: "* ]] || fail "the altered line is not named: $complaint"

#!/usr/bin/env bash
# tests/platform/real-window.sh LUMINAR LUMINAR-SERVER: the game in a real window on a virtual display, worked by real
# mouse and key events from an empty profile. The player presses START and registers his name; the window is resized
# and then closed. The built-in backend must know the name, and the game must end well with nothing logged amiss.
set -euo pipefail
game=$1 server=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "real-window: $*" >&2
    grep -v '^ALSA lib' "$work/log" >&2 || true
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

name=Mado7
"$game" --data-dir "$work/profile" >"$work/log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
window=$(timeout 30 xdotool search --sync --name LUMINAR | head -n 1) || fail "no window came"

# Taps a point of the logical screen of 640 by 1136, wherever the window shows it.
tap() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + $1 * WIDTH / 640)) $((Y + $2 * HEIGHT / 1136)) click 1
    sleep "${3:-2}"
}

# A slow machine may not have shown a dialog yet when it is tapped, so the player tries again, and again later.
registered() { "$server" admin --data-dir "$work/profile/local/server" users 2>/dev/null | grep -q "$name"; }
for wait in 6 6 10 15 20; do
    sleep "$wait"
    tap 320 715      # START
    tap 410 523 1    # the name's field
    xdotool type --delay 60 "$name"
    xdotool key Return
    sleep 1
    tap 320 948      # decide
    tap 195 748 3    # and confirm
    tap 586 428      # the transfer code that follows is closed
    if registered; then break; fi
done
registered || fail "the name did not reach the backend"

xdotool windowsize "$window" 360 640
sleep 2
kill -0 "$game_pid" 2>/dev/null || fail "the game ended when its window was resized"

kill -TERM "$game_pid"  # the event that the window's close button sends
status=0
wait "$game_pid" || status=$?
((status == 0)) || fail "the game ended with status $status"
if grep -v '^ALSA lib' "$work/log" | grep -E ' (error|critical) '; then fail "the game logged errors"; fi

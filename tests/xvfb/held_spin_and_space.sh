#!/usr/bin/env bash
# In a real window under Xvfb, driven by xdotool: a held mouse button changes the Spin button's
# pixels, Space spins and Ctrl+Q quits. Usage: held_spin_and_space.sh SIXDICE_BINARY. Needs Xvfb, xdotool, xwd.
set -euo pipefail
source "$(dirname "$0")/window.sh" "$1"

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-0.4}"; }

click 270 355 2.5   # Classic Table (the first drawing of a scene rasterises its art)
click 101 257 1     # the first face
click 420 380 1     # a stake of 10
spin_x=200 spin_y=915  # on the gold, clear of the label
resting=$(pixel $spin_x $spin_y)
[ -n "${XVFB_DEBUG:-}" ] && cp "$work/cap.xwd" /tmp/debug_rest.xwd
xdotool mousemove --window "$win" $spin_x $spin_y mousedown 1
sleep 0.3
held=$(pixel $spin_x $spin_y)
xdotool mousemove --window "$win" 20 500 mouseup 1  # let go elsewhere: no tap
sleep 0.3
echo "spin button: resting $resting, held $held"
[ "$resting" != "$held" ] || { echo "FAIL: holding the mouse on Spin changed no pixel"; exit 1; }

before=$(pixel $spin_x $spin_y)
xdotool key --window "$win" space
sleep 0.4
after=$(pixel $spin_x $spin_y)
echo "spin button: before Space $before, after $after"
[ "$before" != "$after" ] || { echo "FAIL: Space did not spin"; exit 1; }

# Ctrl+Q quits, after the turn under way. (F11 asks the window manager for full screen, and a
# bare Xvfb has none, so it is not checked here.)
quit_game
if kill -0 "$game_pid" 2>/dev/null; then echo "FAIL: Ctrl+Q did not quit"; exit 1; fi
echo "ok: a held button is drawn pressed, Space spins, Ctrl+Q quits"

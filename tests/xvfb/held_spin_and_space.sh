#!/usr/bin/env bash
# In a real window under Xvfb, driven by xdotool: a held mouse button changes the Spin button's
# pixels, Space spins and Ctrl+Q quits. Usage: held_spin_and_space.sh SIXDICE_BINARY. Needs Xvfb, xdotool, xwd.
set -euo pipefail
game=$1
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game_pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
"$game" --size 540 960 --data-dir "$work/data" >"$work/log" 2>&1 &
game_pid=$!
for _ in $(seq 50); do win=$(xdotool search --name "Six Dice" 2>/dev/null | head -1 || true); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no game window"; exit 1; }
sleep 1.5  # the menu fades in

# The colour of a window pixel (x, y from the top left), read from an xwd capture.
pixel() {
  eval "$(xdotool getwindowgeometry --shell "$win")"  # X, Y: the window's place on the screen
  xwd -root -silent >"$work/cap.xwd"
  python3 - "$work/cap.xwd" $((X + $1)) $((Y + $2)) <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
h = struct.unpack('>25I', data[:100])
header, bpp, bpl, ncolors = h[0], h[11], h[12], h[19]
off = header + ncolors * 12 + int(sys.argv[3]) * bpl + int(sys.argv[2]) * (bpp // 8)
print(*reversed(data[off:off + 3]))  # stored blue, green, red
PY
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep "${3:-0.4}"; }

click 270 355 2.5   # Classic Table (the first drawing of a scene rasterises its art)
click 101 304 1     # the first face
click 420 380 1     # a stake of 10
spin_x=200 spin_y=792  # on the gold, clear of the label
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
xdotool key --window "$win" ctrl+q
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then echo "FAIL: Ctrl+Q did not quit"; exit 1; fi
echo "ok: a held button is drawn pressed, Space spins, Ctrl+Q quits"

# Sourced by the Xvfb checks: starts the game ($1, with any further options after it) in a
# 540 x 960 window on a fresh Xvfb display,
# sets $win and $game_pid, and gives pixel X Y (a window pixel's colour from the top left, read
# from an xwd capture). Cleans up on exit.
game=$1
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game_pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
"$game" --size 540 960 --data-dir "$work/data" "${@:2}" >"$work/log" 2>&1 &
game_pid=$!
for _ in $(seq 50); do win=$(xdotool search --name "Six Dice" 2>/dev/null | head -1 || true); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no game window"; exit 1; }
sleep 1.5  # the menu fades in
# Looked up again: SDL replaces its first window when it makes an OpenGL renderer.
win=$(xdotool search --name "Six Dice" 2>/dev/null | tail -1 || true)
[ -n "$win" ] || { echo "no game window"; exit 1; }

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

# Ctrl+Q, then waits up to 10 s for the game to end.
quit_game() {
  # The game may close its window before xdotool has sent the key's release: that error is fine.
  xdotool key --window "$win" ctrl+q 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
}

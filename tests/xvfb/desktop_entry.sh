#!/usr/bin/env bash
# Starts an installed game the way a desktop's menu does, by its desktop entry's Exec command,
# on a fresh Xvfb display and a fresh home: the window opens on the menu, and Ctrl+Q ends it.
# usage: tests/xvfb/desktop_entry.sh PREFIX   (as installed: PREFIX/bin, PREFIX/share)
set -euo pipefail
prefix=$(cd "$1" && pwd)
entry=$prefix/share/applications/org.sixdice.SixDice.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || { echo "no Exec in $entry"; exit 1; }
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game_pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
# The menu's launcher: the program found on PATH, a home of its own, no options added.
env -u XDG_CACHE_HOME -u XDG_DATA_HOME DISPLAY=$display HOME=$work PATH="$prefix/bin:$PATH" \
  sh -c "exec $exec_line" >"$work/log" 2>&1 &
game_pid=$!
win=""
for _ in $(seq 50); do
  win=$(DISPLAY=$display xdotool search --name "Six Dice" 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no game window; log:"; cat "$work/log"; exit 1; }
sleep 2  # the menu fades in
eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$win")"
echo "window \"$(DISPLAY=$display xdotool getwindowname "$win")\" ${WIDTH}x${HEIGHT} from: $exec_line"
DISPLAY=$display xwd -root -silent >"$work/cap.xwd"
python3 - "$work/cap.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
h = struct.unpack('>25I', data[:100])
header, bpp, bpl, ncolors = h[0], h[11], h[12], h[19]
x0, y0, w, ht = map(int, sys.argv[2:6])
colours = set()
for y in range(y0, y0 + ht, 16):
    for x in range(x0, x0 + w, 16):
        off = header + ncolors * 12 + y * bpl + x * (bpp // 8)
        colours.add(bytes(data[off:off + 3]))
print(f"{len(colours)} colours in the window")
sys.exit(0 if len(colours) > 20 else 1)  # a drawn menu, not a blank window
PY
[ -d "$work/.local/share/SixDice/SixDice" ] && echo "settings in ~/.local/share/SixDice/SixDice: $(ls "$work/.local/share/SixDice/SixDice" | tr '\n' ' ')"
DISPLAY=$display xdotool key --window "$win" ctrl+q 2>/dev/null || true
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" && echo "ok: the desktop entry's command opens the menu, and Ctrl+Q ends the game"

#!/usr/bin/env bash
# Through OpenGL (Mesa's llvmpipe under Xvfb), the menu with its free coins an hour away: once a
# second only the countdown changes, and only it is sent to the window. The window must show the
# whole menu as the game draws it, the countdown ticking and nothing else changing.
# Usage: countdown_opengl.sh SIXDICE_BINARY. Needs Xvfb, xdotool, xwd.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
next=$(date -d '+1 hour' '+%m/%d/%Y %H:%M:%S')
printf 'store set nextRewardDateAndTime text %s\nload mainmenuscene\nwait 2\nshot %s/menu.png\nquit\n' "$next" "$data" |
  "$1" --headless --size 540 960 --data-dir "$data" --script - >/dev/null
export SDL_RENDER_DRIVER=opengl
source "$(dirname "$0")/window.sh" "$1" --data-dir "$data"  # the last folder given is the one used
trap 'kill $game_pid $xvfb 2>/dev/null || true; rm -rf "$work" "$data"' EXIT

capture() {  # the window's pixels, as raw RGB rows
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xwd -root -silent | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
h = struct.unpack(">25I", data[:100])
header, step, bpl, ncolors = h[0], h[11] // 8, h[12], h[19]
start = header + ncolors * 12
x, y, w, hh = (int(v) for v in sys.argv[1:5])
out = bytearray()
for row in range(y, y + hh):
    line = data[start + row * bpl: start + (row + 1) * bpl]
    for col in range(x, x + w):
        b, g, r = line[col * step: col * step + 3]
        out += bytes((r, g, b))
sys.stdout.buffer.write(bytes(out))' "$X" "$Y" 540 960
}

# Two captures a few ticks apart: what changed between them, and how far the second is from the
# game's own drawing of the menu (OpenGL blends a level or so differently).
sleep 2
capture >"$work/a.rgb"
sleep 2.3
capture >"$work/b.rgb"
quit_game
grep -q "The window is sent only what changes at rest." "$work/log" ||
  { echo "FAIL: the countdown's frames were swapped whole, not sent in parts"; exit 1; }
python3 - "$work/a.rgb" "$work/b.rgb" "$data/menu.png" <<'PY'
import struct, sys, zlib
a, b = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read()
png = open(sys.argv[3], 'rb').read()
i, idat = 8, b''
while i < len(png):
    n, = struct.unpack('>I', png[i:i + 4]); kind = png[i + 4:i + 8]; body = png[i + 8:i + 8 + n]
    if kind == b'IHDR': w, h, depth, colour = struct.unpack('>IIBB', body[:10])
    if kind == b'IDAT': idat += body
    i += 12 + n
assert (w, h, depth) == (540, 960, 8), (w, h, depth)
channels = {2: 3, 6: 4}[colour]
raw, stride = zlib.decompress(idat), w * channels
rows, prev = [], bytearray(stride)
for y in range(h):  # PNG filters
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        left = line[x - channels] if x >= channels else 0
        up, ul = prev[x], prev[x - channels] if x >= channels else 0
        if f == 1: line[x] = (line[x] + left) & 255
        elif f == 2: line[x] = (line[x] + up) & 255
        elif f == 3: line[x] = (line[x] + (left + up) // 2) & 255
        elif f == 4:
            p = left + up - ul
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - ul)
            line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else ul)) & 255
    rows.append(bytes(line)); prev = line
# The countdown's box (its digits), in window pixels.
box = (150, 690, 390, 740)
inside = lambda x, y: box[0] <= x < box[2] and box[1] <= y < box[3]
ticked, moved, off = 0, 0, 0
for y in range(h):
    for x in range(w):
        k = (y * w + x) * 3
        pa, pb = a[k:k + 3], b[k:k + 3]
        if pa != pb:
            if inside(x, y): ticked += 1
            else: moved += 1
        if not inside(x, y):
            drawn = rows[y][x * channels:x * channels + 3]
            if max(abs(pb[c] - drawn[c]) for c in range(3)) > 8: off += 1
print(f"countdown pixels that changed: {ticked}; elsewhere: {moved}; pixels far from the game's drawing: {off}")
if ticked == 0: sys.exit("FAIL: the countdown did not tick in the window")
if moved: sys.exit("FAIL: pixels outside the countdown changed")
if off: sys.exit("FAIL: the window does not show the menu the game draws")
PY
echo "ok: through OpenGL only the countdown is sent, and the window shows the whole menu"

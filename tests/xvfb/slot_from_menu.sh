#!/usr/bin/env bash
# In a real window under Xvfb, driven by xdotool: a click on the menu's slot machine button opens
# the machine. Usage: slot_from_menu.sh SIXDICE_BINARY. Needs Xvfb, xdotool, xwd.
set -euo pipefail
source "$(dirname "$0")/window.sh" "$1"

# The machine's marquee, beside its status line: dark maroon there, and only there.
probe_x=110 probe_y=141
before=$(pixel $probe_x $probe_y)
xdotool mousemove --window "$win" 270 510 click 1  # Dice Slot Machine
sleep 2.5  # the first drawing rasterises the cabinet
after=$(pixel $probe_x $probe_y)
echo "marquee probe: menu $before, after the click $after"
read -r r g b <<<"$after"
if [ "$before" = "$after" ] || [ "$r" -gt 60 ] || [ "$g" -gt 30 ] || [ "$b" -gt 30 ]; then
  echo "FAIL: the click did not open the slot machine"
  exit 1
fi
quit_game
echo "ok: a click on the menu's slot machine button opens the machine"

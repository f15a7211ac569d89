#!/usr/bin/env bash
# In a real window under Xvfb, driven by xdotool: a click on the menu's five players button opens
# the table where the player is the bank. Usage: bank_table_from_menu.sh SIXDICE_BINARY. Needs
# Xvfb, xdotool, xwd.
set -euo pipefail
source "$(dirname "$0")/window.sh" "$1"

# The bank's rail, between its first two labels: dark green there, and only there.
probe_x=186 probe_y=870  # under the first-visit hint, which covers the rail above
before=$(pixel $probe_x $probe_y)
xdotool mousemove --window "$win" 270 432 click 1  # Five Players
sleep 2.5  # the first drawing rasterises the table
after=$(pixel $probe_x $probe_y)
echo "bank rail probe: menu $before, after the click $after"
read -r r g b <<<"$after"
if [ "$before" = "$after" ] || [ "$r" -gt 30 ] || [ "$g" -lt 30 ] || [ "$g" -gt 60 ] || [ "$b" -gt 40 ]; then
  echo "FAIL: the click did not open the computer-player table"
  exit 1
fi
quit_game
echo "ok: a click on the menu's five players button opens the table"

#!/usr/bin/env bash
# In a real window under Xvfb, driven by xdotool: a click on the menu's dice roller button opens
# the roller, a click on its roll button throws the dice, and the button comes back once they are
# sorted. Usage: roller_from_menu.sh SIXDICE_BINARY. Needs Xvfb, xdotool, xwd.
set -euo pipefail
# No interstitial fills: one would cover the roll button when it comes back.
source "$(dirname "$0")/window.sh" "$1" --ads-fill 0

gold() {  # the roll button's yellow, left of its caption
  read -r r g b <<<"$(pixel 170 902)"
  [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 120 ]
}

xdotool mousemove --window "$win" 270 588 click 1  # Dice Roller
sleep 2.5  # the first drawing rasterises the tray and the dice
gold || { echo "FAIL: no roll button after the click on the menu: $(pixel 170 902)"; exit 1; }
xdotool mousemove --window "$win" 270 902 click 1  # ROLL
sleep 1
if gold; then echo "FAIL: the roll button stayed after the click"; exit 1; fi
start=$(date +%s)
for _ in $(seq 80); do gold && break; sleep 0.1; done  # a probe takes a while itself
took=$(($(date +%s) - start + 1))
gold || { echo "FAIL: the roll button did not come back"; exit 1; }
echo "roll button back about ${took} s after it went (volleys 9 s, rest, sort 1 s, pause 1.8 s)"
if [ "$took" -lt 11 ]; then echo "FAIL: back before the throw could have been sorted"; exit 1; fi
quit_game
echo "ok: a click on the menu's dice roller button opens the roller, and a throw runs to the sorted dice"

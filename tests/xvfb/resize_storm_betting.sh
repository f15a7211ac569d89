#!/usr/bin/env bash
# The computer-player table in a real window under Xvfb, resized 30 times by xdotool while its
# seats place their stakes: prints the seconds from the window's first appearance to the last
# seat's stake, with the storm and without. Usage: resize_storm_betting.sh SIXDICE_BINARY. Needs
# Xvfb and xdotool.
set -euo pipefail
game=$1
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 2560x2560x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
for storm in no yes; do
  rm -rf "$work/data"
  start=$(date +%s.%N)
  "$game" --size 540 960 --data-dir "$work/data" --scene multiplayerscene 2>&1 |
    while IFS= read -r line; do echo "$(date +%s.%N) $line"; done >"$work/log" &
  for _ in $(seq 100); do win=$(xdotool search --name "Six Dice" 2>/dev/null | head -1 || true); [ -n "$win" ] && break; sleep 0.05; done
  shown=$(date +%s.%N)
  if [ $storm = yes ]; then
    for i in $(seq 1 30); do xdotool windowsize "$win" $((540 + 17 * i)) $((960 + 29 * i)); sleep 0.1; done
  fi
  for _ in $(seq 300); do grep -q "Total Bet Number" "$work/log" && break; sleep 0.1; done
  bet=$(grep -m1 "Total Bet Number" "$work/log" | cut -d' ' -f1)
  echo "resize storm: $storm; the last seat's stake $(echo "$bet - $shown" | bc) s after the window showed"
  xdotool key --window "$win" ctrl+q 2>/dev/null || true
  sleep 1; pkill -f "data-dir $work/data" 2>/dev/null || true; sleep 0.5
done

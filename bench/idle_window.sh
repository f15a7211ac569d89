#!/usr/bin/env bash
# bench/idle_window.sh BINARY [SCENE] [WARM]: the share of one core the windowed game uses while
# nothing animates, measured under Xvfb (skipped where Xvfb is not installed), over 10 s after
# WARM seconds (3 unless given; the bank table's seats take about 10 s to join). SCENE
# "countdown" is the main menu with its reward an hour away: only the countdown changes, once a
# second. SDL_RENDER_DRIVER=opengl measures the OpenGL path.
set -euo pipefail
bin=$1
scene=${2:-gallery}
warm=${3:-3}
command -v Xvfb >/dev/null || { echo "idle window: Xvfb not installed, skipped"; exit 0; }
data=$(mktemp -d)
if [ "$scene" = countdown ]; then
  printf 'store set nextRewardDateAndTime text %s\nquit\n' "$(date -d '+1 hour' '+%m/%d/%Y %H:%M:%S')" |
    "$bin" --headless --data-dir "$data" --script - >/dev/null 2>&1
  scene=mainmenuscene
fi
Xvfb :93 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 0.5
DISPLAY=:93 "$bin" --data-dir "$data" --scene "$scene" 2>/dev/null &
game=$!
sleep "$warm"  # the opening animations end
# Nanoseconds run by all of its threads (none starts or ends at rest), finer than clock ticks.
ran() { cat /proc/"$game"/task/*/schedstat | awk '{s += $1} END {print s}'; }
t0=$(ran)
sleep 10
t1=$(ran)
kill $game
echo "idle window ($scene): $(awk "BEGIN{printf \"%.1f ms of CPU a second (%.2f%% of one core)\", ($t1-$t0)/1e7, ($t1-$t0)/1e8}")"

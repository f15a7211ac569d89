#!/usr/bin/env bash
# bench/startup.sh BINARY: median wall time of whole headless processes, over 31 runs each:
# loading a scene (and drawing its first frame) and quitting.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
median() {  # median() LABEL SCRIPT
  printf "$2" > "$data/script"
  "$bin" --headless --data-dir "$data" --script "$data/script" >/dev/null  # warm the files
  local times=()
  for _ in $(seq 31); do
    local s=${EPOCHREALTIME/./}
    "$bin" --headless --data-dir "$data" --script "$data/script" >/dev/null
    local e=${EPOCHREALTIME/./}
    times+=($(( e - s )))
  done
  echo "$1: median $(printf '%s\n' "${times[@]}" | sort -n | sed -n 16p) us"
}
median "headless start, empty scene, quit" 'load emptyscene\nquit\n'
median "start to the gallery's first drawn frame (540x960, software)" 'load gallery\ndraw\nquit\n'
median "start to the first frame of playscene (headless)" 'load playscene\nquit\n'
median "start to the first drawn frame of playscene (540x960, software)" 'load playscene\ndraw\nquit\n'

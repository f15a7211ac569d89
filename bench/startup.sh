#!/usr/bin/env bash
# bench/startup.sh BINARY: median wall time of a whole headless process that loads the empty
# scene and quits, over 31 runs.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'load emptyscene\nquit\n' > "$data/script"
"$bin" --headless --data-dir "$data" --script "$data/script" >/dev/null  # warm the store file
times=()
for _ in $(seq 31); do
  s=$(date +%s%N)
  "$bin" --headless --data-dir "$data" --script "$data/script" >/dev/null
  e=$(date +%s%N)
  times+=($(( (e - s) / 1000 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 16p)
echo "headless start, empty scene, quit: median ${median} us"

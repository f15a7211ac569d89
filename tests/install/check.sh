#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks the installed game as a player's
# machine would have it: it finds its own data (not the source tree's), every scene loads
# headless and draws, and the desktop entry and AppStream file validate where the tools are.
# usage: tests/install/check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$work"  # nowhere near the sources
unset SIXDICE_ASSETS
game=$prefix/bin/sixdice

fail() {
  echo "install check: $*" >&2
  exit 1
}

for f in bin/sixdice share/sixdice/sprites/felt.svg share/applications/org.sixdice.SixDice.desktop \
  share/metainfo/org.sixdice.SixDice.metainfo.xml share/icons/hicolor/scalable/apps/sixdice.svg \
  share/man/man6/sixdice.6.gz; do
  [ -s "$prefix/$f" ] || fail "$f not installed"
done
for size in 48 64 96 128 192 256 512; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/sixdice.png
  [ -s "$png" ] || fail "no ${size} px icon"
  [ "$(file -b "$png" | grep -o "$size x $size")" = "$size x $size" ] || fail "$png is not $size px: $(file -b "$png")"
done

"$game" --version | grep -q '^sixdice [0-9]' || fail "--version: $("$game" --version)"

script="print sprites"
scenes=(mainmenuscene playscene slotmachinescene multiplayerscene simulatescene gallery)
for s in "${scenes[@]}"; do
  script+=$'\n'"load $s"$'\n'"wait 1"$'\n'"shot $work/$s.png"
done
out=$(printf '%s\nquit\n' "$script" | "$game" --headless --size 540 960 --data-dir "$work/data" --script -)
[ "$(head -1 <<<"$out")" = "sprites $prefix/share/sixdice/sprites" ] || fail "art read from elsewhere: $out"
for s in "${scenes[@]}"; do
  # a drawn scene, not an empty frame: its PNG holds real pictures
  [ "$(stat -c %s "$work/$s.png")" -gt 20000 ] || fail "$s drew nothing ($(stat -c %s "$work/$s.png") bytes)"
done
grep -q "error" "$work/data/game.log" && fail "errors in the log: $(grep error "$work/data/game.log")"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.sixdice.SixDice.desktop" || fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.sixdice.SixDice.metainfo.xml" >/dev/null ||
    fail "metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/org.sixdice.SixDice.metainfo.xml")"
fi
echo "ok: installed into a temporary prefix, the game reads its own art, loads ${#scenes[@]} scenes and validates"

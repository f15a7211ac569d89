#!/usr/bin/env bash
# scripts/layers against a copy of the tree with one bad include of each kind planted in it: each
# is named with its file and line, and the clean copy passes.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$here/src" "$tmp/src"
"$here/scripts/layers" "$tmp" >/dev/null || { echo "the clean tree does not pass"; exit 1; }

# FILE LINE-TEXT EXPECTED: the line goes at the top of FILE (line 1), and the check must say
# "src/FILE:1: EXPECTED".
plants=(
  'engine/base/Math.hpp|#include "game/Game.hpp"|the engine includes the game'
  'engine/core/World.cpp|#include <app/Window.hpp>|the engine includes the app'
  'engine/core/Scene.cpp|#include "../ui/Button.hpp"|engine/core includes engine/ui, which is not below it'
  'engine/base/Screen.cpp|#include <engine/core/World.hpp>|engine/base includes engine/core, which is not below it'
  'app/Driver.cpp|#include "game/wallet/StaticVar_Global.hpp"|the app includes the game other than game/Game.hpp'
  'game/wallet/TurnJournal.cpp|#include "game/panels/SaveTroubleNotice.hpp"|game/wallet includes game/panels, which is not below it'
  'game/wallet/TurnHistory.cpp|#include "../panels/HistoryPanel.hpp"|game/wallet includes game/panels, which is not below it'
  'game/rules/FacePays.cpp|#include "engine/base/Math.hpp"|the rules include the engine'
  'game/rules/SlotLines.cpp|#include "game/look/FaceIndex.hpp"|game/rules includes game/look, which is not below it'
  'game/rules/Turns.cpp|#include <SDL.h>|the rules include <SDL.h>, which is not the standard library'
  'game/pieces/QuickPlay.cpp|#include <sqlite3.h>|the game includes <sqlite3.h>, a library only the engine reaches'
  'game/look/Amounts.cpp|#include "app/Options.hpp"|the game includes the app'
)
for p in "${plants[@]}"; do
  IFS='|' read -r file line _ <<<"$p"
  printf '%s\n' "$line" | cat - "$tmp/src/$file" >"$tmp/planted" && mv "$tmp/planted" "$tmp/src/$file"
done
mkdir -p "$tmp/src/game/extras" && echo '#pragma once' >"$tmp/src/game/extras/Extra.hpp"

set +e
out=$("$here/scripts/layers" "$tmp")
rc=$?
set -e
failed=0
[ "$rc" = 1 ] || { echo "exit code $rc, not 1"; failed=1; }
for p in "${plants[@]}"; do
  IFS='|' read -r file _ want <<<"$p"
  grep -qF "src/$file:1: $want" <<<"$out" || { echo "not named: src/$file:1: $want"; failed=1; }
done
grep -qF "src/game/extras: a folder the game's order does not name" <<<"$out" ||
  { echo "not named: the unknown game folder"; failed=1; }
[ "$failed" = 0 ] || { echo "--- scripts/layers said:"; echo "$out"; exit 1; }
echo "every planted include named ($(wc -l <<<"$out") lines)"

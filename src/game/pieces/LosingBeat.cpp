/*
 * Builds a hidden "No win" line and plays it on demand: fade in, stay, fade out, with a shake of
 * the parent. placeIn creates the line and wires the group, amount and shake target that play
 * uses. A play during an earlier one replaces it.
 */
#include "game/pieces/LosingBeat.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/look/Amounts.hpp"
#include "game/look/Palette.hpp"

namespace game {

namespace w = engine::widgets;

LosingBeat* LosingBeat::placeIn(engine::GameObject* parent, const w::Place& at, float fontSize) {
  engine::GameObject* line = w::element(parent, "NoWin", at);
  auto* backing = line->addComponent<engine::Image>("beat_pill");  // opaque: nothing behind shows through
  backing->raycastTarget = false;
  // The boxes are laid out in shares of half the width: at 400 wide the words span -164 to 76 and
  // the amount 56 to 192 from the centre.
  float half = at.size.x / 2;
  auto* label = w::label(line, "Label", {{0.5f, 0.5f}, {-half * 0.22f, 0}, {half * 1.2f, at.size.y}}, kText,
                         fontSize, kPaper);
  label->bold = true;
  label->fit = engine::Fit::Shrink;
  label->raycastTarget = false;
  auto* lost = w::label(line, "Lost", {{0.5f, 0.5f}, {half * 0.62f, 0}, {half * 0.68f, at.size.y}}, "",
                        fontSize, kLossColor);
  lost->bold = true;
  lost->fit = engine::Fit::Shrink;
  lost->raycastTarget = false;
  auto* beat = parent->addComponent<LosingBeat>();
  beat->group = line->addComponent<engine::CanvasGroup>();
  beat->lostText = lost;
  beat->shakeTarget = parent;
  line->setActive(false);
  return beat;
}

void LosingBeat::play(int64_t lost) {
  engine::CanvasGroup* g = NEED(group);
  if (!g) return;
  if (auto* t = NEED(lostText)) t->setText(lost > 0 ? signedAmount(-lost) : "");
  engine::GameObject& line = g->gameObject();
  // Ends the fades of an earlier beat, whose delayed fade-out would otherwise hide this one too
  // soon.
  engine::tween::kill(g);
  line.setActive(true);
  g->setAlpha(0);
  // The callback holds a Ref, since the line may be gone by the time the fade ends.
  engine::Ref<engine::GameObject> shown(&line);
  auto in = engine::tween::fade(*g, 1, 0.12);
  auto out = engine::tween::fade(*g, 0, 0.25);
  // The delay runs alongside the fade in, so the line starts to fade at 1.5 s and is switched off
  // at 1.75 s.
  out->setDelay(kShownSeconds);
  out->onComplete([shown] {
    if (auto* l = shown.get()) l->setActive(false);
  });
  if (engine::GameObject* t = NEED(shakeTarget)) {
    // Completing the old punch first returns the target to its resting angle; a punch begun
    // mid-swing would take the tilt as its rest.
    engine::tween::kill(t->transform(), true);
    engine::tween::punchRotation(t->transform(), {0, 0, 4}, 0.35, 10, 1);
  }
}

}  // namespace game

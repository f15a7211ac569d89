#pragma once
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::tween {

// The opacity of an image or label, or of a whole panel.
TweenPtr fade(Graphic& g, float to, double duration);
TweenPtr fade(CanvasGroup& g, float to, double duration);
// An interface element to a point of the screen, in pixels; a tween of its transform.
TweenPtr screenMove(RectTransform& r, Vec2 to, double duration);

}  // namespace engine::tween

#pragma once
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::tween {

// The opacity of an image or label, or of a whole panel.
TweenPtr fade(Graphic& g, float to, double duration);
TweenPtr fade(CanvasGroup& g, float to, double duration);

}  // namespace engine::tween

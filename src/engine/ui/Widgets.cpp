/*
 * Builds ready-made UI objects, each a new GameObject with its components attached. element gives
 * an object a fixed size at one point of its parent, while filler stretches it over the parent,
 * and the builders of pictures, labels, buttons and text fields start from element. Those builders
 * return the component a caller is likely to go on setting up, not the object that holds it.
 */
#include "engine/ui/Widgets.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::widgets {

GameObject* canvas(std::string name, int sortingOrder) {
  GameObject* g = World::get().createObject(std::move(name));
  g->addComponent<Canvas>()->sortingOrder = sortingOrder;
  return g;
}

GameObject* element(GameObject* parent, std::string name, const Place& at) {
  GameObject* g = World::get().createObject(std::move(name), parent);
  auto* rt = g->addComponent<RectTransform>();
  // With both anchors on one point the rect does not stretch with its parent, so sizeDelta is the
  // size itself.
  rt->anchorMin = rt->anchorMax = at.anchor;
  rt->pivot = at.pivot;
  rt->anchoredPosition = at.offset;
  rt->sizeDelta = at.size;
  return g;
}

GameObject* filler(GameObject* parent, std::string name, float inset) {
  GameObject* g = World::get().createObject(std::move(name), parent);
  g->addComponent<RectTransform>()->stretch(inset);
  return g;
}

Image* image(GameObject* parent, std::string name, const Place& at, std::string sprite, Color c) {
  return element(parent, std::move(name), at)->addComponent<Image>(std::move(sprite), c);
}

Text* label(GameObject* parent, std::string name, const Place& at, std::string text, float size, Color c,
            HAlign h) {
  auto* t = element(parent, std::move(name), at)->addComponent<Text>(std::move(text), size, c);
  t->hAlign = h;
  return t;
}

Button* button(GameObject* parent, std::string name, const Place& at, std::string caption, Color tint,
               Color textColor, std::string sprite) {
  GameObject* g = element(parent, std::move(name), at);
  g->addComponent<Image>(std::move(sprite), tint);
  auto* b = g->addComponent<Button>();
  // An empty caption leaves the button without a "Label" child, so a lookup of that child must
  // allow for none.
  if (!caption.empty()) {
    // The letters follow the button's height: a button 150 high gets a text size of 63.
    auto* t = filler(g, "Label", 8)->addComponent<Text>(std::move(caption), at.size.y * 0.42f, textColor);
    t->bold = true;
    // The label lies over the button's picture and must let taps through to it.
    t->raycastTarget = false;
  }
  return b;
}

InputField* inputField(GameObject* parent, std::string name, const Place& at, std::string placeholder,
                       float fontSize) {
  GameObject* g = element(parent, std::move(name), at);
  g->addComponent<Image>("field");
  auto* text = filler(g, "Text", 24)->addComponent<Text>("", fontSize, Color{0.1f, 0.1f, 0.1f, 1});
  text->hAlign = HAlign::Left;
  text->wrap = false;
  text->fit = Fit::ShowEnd;  // a long text scrolls: its end, where typing goes, shows
  // Typed characters are shown as they are, not read as markup.
  text->richText = false;
  text->raycastTarget = false;
  auto* hint = filler(g, "Placeholder", 24)
                   ->addComponent<Text>(std::move(placeholder), fontSize, Color{0.45f, 0.42f, 0.38f, 1});
  hint->hAlign = HAlign::Left;
  hint->raycastTarget = false;
  auto* f = g->addComponent<InputField>();
  f->textComponent = text;
  f->placeholder = hint;
  return f;
}

}  // namespace engine::widgets

/*
 * Keeps the typed text and a byte-offset caret, and passes each edit through the same steps:
 * change the text, move the caret, refresh the label and placeholder, then call the owner's
 * handler. Focus is shared through the event system, so that one field at a time takes the typing.
 * A child object draws the blinking bar by measuring the text before the caret, while update asks
 * for the redraws that make it blink.
 */
#include "engine/ui/InputField.hpp"

#include "engine/base/Utf8.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/services/Host.hpp"
#include "engine/services/Platform.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

using utf8::nextBoundary;
using utf8::previousBoundary;

// The blinking bar where typing goes, drawn over the field's text.
class Caret : public Graphic {
 public:
  explicit Caret(InputField& field) : field_(&field) { raycastTarget = false; }
  void draw(Renderer& r, const Placement& at) override {
    InputField* f = field_.get();
    Text* t = f ? f->textComponent.get() : nullptr;
    // Drawn in even half seconds: at 1.2 s the product truncates to 2 and the bar shows, at 1.7 s
    // to 3 and it is hidden.
    if (!f || !t || !f->focused() || int64_t(Time::time() * 2) % 2 == 1) return;
    RectTransform* rt = t->rectTransform();
    if (!rt) return;
    Rect box = rt->screenRect();
    float px = t->fontSize() * at.scale;
    float before = r.text().width(std::string_view(f->text()).substr(0, f->caret()), px, t->bold);
    float full = r.text().width(f->text(), px, t->bold);
    float left = t->hAlign == HAlign::Left    ? box.x
                 : t->hAlign == HAlign::Right ? box.x + box.w - full
                                              : box.x + (box.w - full) / 2;
    if (full > box.w) left = box.x + box.w - full;  // the text has scrolled to show its end
    // A caret in the part scrolled out on the left is held at the box's left edge.
    before = std::max(before, box.x - left);
    Color c = t->color();
    r.fillRect(left + before, box.y + box.h / 2 - px * 0.6f, std::max(2.0f, px * 0.08f), px * 1.2f,
               {c.r, c.g, c.b, c.a * at.tint.a});
  }

 private:
  Ref<InputField> field_;
};

void InputField::awake() {
  GameObject* caret = World::get().createObject("Caret", &gameObject());
  caret->addComponent<RectTransform>()->stretch();
  caret->addComponent<Caret>(*this);
  refresh();
}

void InputField::onDisable() {
  if (focused_) endEdit();
}

void InputField::setText(std::string t) {
  text_ = std::move(t);
  // The old offset may not be a character boundary in the new text, so the caret goes to the end.
  caret_ = text_.size();
  refresh();
  // Called even for equal text, so a handler that sets the text again needs a condition to stop.
  if (onValueChanged) onValueChanged(text_);
}

void InputField::focus() {
  if (focused_) return;
  // The other field ends first, because its endEdit turns text entry off; done later, that would
  // stop the entry started below.
  if (InputField* other = EventSystem::focused(); other && other != this) other->endEdit();
  focused_ = true;
  caret_ = text_.size();
  EventSystem::setFocused(this);
  if (Platform::windowed()) host::textEntry(true, numeric);
  refresh();
}

void InputField::endEdit() {
  if (!focused_) return;
  // Cleared before the handler runs, so an endEdit called from inside it returns at once.
  focused_ = false;
  if (EventSystem::focused() == this) EventSystem::setFocused(nullptr);
  if (Platform::windowed()) host::textEntry(false, numeric);
  refresh();
  if (onEndEdit) onEndEdit(text_);
}

void InputField::insert(std::string_view typed) {
  std::string add(typed);
  if (characterLimit > 0) {
    // Whole characters only, up to the limit.
    size_t have = utf8::length(text_), limit = size_t(characterLimit);
    // With a limit of 5 and 3 characters present, "abcd" is cut to "ab"; the comparison keeps the
    // unsigned subtraction from wrapping when the text is already over the limit.
    add = std::string(utf8::prefix(add, have < limit ? limit - have : 0));
    if (add.size() < typed.size() && onCut) onCut();
  }
  if (add.empty()) return;
  text_.insert(caret_, add);
  caret_ += add.size();
  refresh();
  if (onValueChanged) onValueChanged(text_);
}

void InputField::backspace() {
  if (caret_ == 0) return;
  size_t from = previousBoundary(text_, caret_);
  text_.erase(from, caret_ - from);
  caret_ = from;
  refresh();
  if (onValueChanged) onValueChanged(text_);
}

void InputField::moveCaret(int delta) {
  for (; delta < 0; ++delta)
    caret_ = previousBoundary(text_, caret_);
  for (; delta > 0; --delta)
    caret_ = nextBoundary(text_, caret_);
  refresh();
}

void InputField::caretToEnd() {
  caret_ = text_.size();
  refresh();
}

void InputField::refresh() {
  if (Text* t = textComponent.get()) {
    t->richText = false;  // typed text is shown as typed
    t->setText(text_);
  }
  // Depends on focus as well as text, which is why focus and endEdit refresh too.
  if (Text* p = placeholder.get()) p->gameObject().setActive(text_.empty() && !focused_);
  Screen::requestRedraw();
}

void InputField::update() {
  if (!focused_) return;
  // The caret blinks twice a second.
  int64_t phase = int64_t(Time::time() * 2);
  // Asks for a redraw only when the half second changes, not on every update.
  if (phase != blinkPhase_) {
    blinkPhase_ = phase;
    Screen::requestRedraw();
  }
}

}  // namespace engine

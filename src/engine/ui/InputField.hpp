#pragma once
#include <functional>
#include <string>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

// A one-line text field. A tap focuses it and starts text input; typing edits at the caret;
// Return or a tap elsewhere ends the edit. Its shown text never reads markup.
class InputField : public Component {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;  // 0: none
  bool numeric = false;    // an amount: a phone offers its digits
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;
  std::function<void()> onCut;  // typed or pasted text went past characterLimit and was cut

  const std::string& text() const { return text_; }
  void setText(std::string t);
  bool focused() const { return focused_; }
  size_t caret() const { return caret_; }

  void focus();
  void endEdit();
  // Editing, as the keyboard does it.
  void insert(std::string_view typed);
  void backspace();
  void moveCaret(int delta);
  void caretToEnd();

 protected:
  void awake() override;
  void onDisable() override;
  void update() override;

 private:
  void refresh();
  std::string text_;
  size_t caret_ = 0;  // byte offset, always on a character boundary
  bool focused_ = false;
  int64_t blinkPhase_ = -1;
};

}  // namespace engine

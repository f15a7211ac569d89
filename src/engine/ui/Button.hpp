#pragma once
#include <functional>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// A tappable element. A tap reaches it only when it is the front-most element under the finger.
// While not interactable it is dimmed and taps do nothing.
class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  // Calls target->method(args...) on a press, for as long as the target lives.
  template <class T, class... Params, class... Args>
  void addListener(T* target, void (T::*method)(Params...), Args... args) {
    Ref<T> ref(target);
    listeners_.push_back([ref, method, args...] {
      if (T* t = ref.get()) (t->*method)(args...);
    });
  }
  void removeAllListeners() { listeners_.clear(); }
  // What a tap does: plays the press sound, then calls every listener in order.
  void press();
  // The short sound every button that acts on a tap plays (none until the game sets one).
  static void setPressSound(AudioClipPtr clip);
  // Interactable, and not inside a non-interactable group.
  bool acceptsTaps() const;
  // Drawn dimmed while it takes no taps; off for buttons that show their own disabled look.
  bool dimWhenDisabled = true;

 private:
  bool interactable_ = true;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine

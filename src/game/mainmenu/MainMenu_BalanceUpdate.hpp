#pragma once
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// The main menu's wallet label, and how the daily reward pays into the wallet.
class MainMenu_BalanceUpdate : public engine::Component {
 public:
  engine::Ref<engine::GameObject> coin;
  engine::Ref<engine::Text> balanceText;
  engine::Ref<engine::GameObject> balanceTextTransform;

  void addBalance(int value);

 protected:
  void start() override { show(); }

 private:
  void show();
};

}  // namespace game

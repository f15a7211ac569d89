#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "engine/core/Component.hpp"
#include "engine/services/AdClient.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/WVAGR_GameStateManager.hpp"
#include "game/pieces/CoinFlight.hpp"

namespace game {

// The reward window: offers a rewarded video for 1000 coins. When the video closes a pile of
// coins flies to the wallet; each landed coin sets the reward hub to ADD_BALANCE, and the
// scene's adapter pays it. The window itself pays only coins of a flight cut short by leaving
// the scene or closing the game, when no adapter is left to hear them.
class WVAGR_AdManager : public engine::Component {
 public:
  static constexpr const char* kTag = "WatchAndGetRewardWindow";
  static constexpr int totalAmount = 1000;
  static constexpr int kCoinValue = 100;
  // What the loading line says while a video is asked for, and once none came: at a failed load,
  // or after kNoVideoSeconds without one (the no-thanks button is the way out).
  static constexpr const char* kLoading = "Loading video...";
  static constexpr const char* kNoVideo = "No video right now, try again later";
  static constexpr double kNoVideoSeconds = 5;

  engine::Ref<engine::GameObject> panelContainer;
  engine::Ref<engine::GameObject> nothanksButton;
  engine::Ref<engine::GameObject> collectRewardButton;
  engine::Ref<engine::GameObject> loadingParent;
  engine::Ref<engine::GameObject> titleRibbon;
  engine::Ref<engine::Text> rewardAmountText;
  engine::Ref<engine::Button> collectRewardButton_;
  engine::Ref<engine::GameObject> coinFinalLocationTransform;
  engine::Ref<engine::GameObject> pileOfCoinParent;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  // The window as a scene places it: under the scene's canvas, drawn over the board.
  static engine::Template windowTemplate();
  // A window made from the template under the scene's canvas, its coins flying to coinTarget.
  static WVAGR_AdManager* placeIn(engine::GameObject* canvas, engine::GameObject* coinTarget);

  // The window of the scene on show, found by its tag; null when the scene has none.
  static WVAGR_AdManager* inScene();

  void showWatchAndGetRewardWindow(const std::string& whichScene);
  // Opens the window for the scene and brings it in front of its siblings, as every betting
  // scene opens it.
  void openInFront(const std::string& whichScene);
  void ShowRewardedAd();
  void OnCloseAllPanel();
  void LoadRewardedAd();
  void updateRewardAmount();
  void decreaseRewardAmount(int value);
  void ON_AD_LOADED();
  void REWARD_USER();
  void ON_AD_CLOSED();

  int amount() const { return amount_; }
  int numberOfCoins() const { return numberOfCoins_; }
  bool holdsVideo() const { return _rewardedAd != nullptr; }

 protected:
  void awake() override;
  void start() override;
  void onDisable() override;

 private:
  void ON_LOADING_AD();
  void guiBeforeReward();
  void guiAfterReward();
  void enableWatchRewardButton(bool what);
  void resetPileOfCoin();
  void rewardPileOfCoin();
  void onCoinAnimationCompleted();
  void RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad);
  void payCutShortFlight();
  void payCoins(int coins);

  WVAGR_GameStateManager* wVAGR_GameStateManager = nullptr;
  std::shared_ptr<engine::RewardedAd> _rewardedAd;
  // The video on screen, held until it closes whatever later loads bring.
  std::shared_ptr<engine::RewardedAd> showing_;
  // Only the answer to the latest load request is taken.
  uint64_t loadRequest_ = 0;
  void sayOnTheLoadingLine(const char* text);
  engine::Routine noVideoAfterAWhile(uint64_t request);
  int amount_ = totalAmount;
  int numberOfCoins_ = 0;
  // The coins of the video just watched, owed since it was earned; its flight owes no more.
  int64_t owedAhead_ = 0;
  engine::AudioSource* coinCollectionAudio = nullptr;
  // Each coin grows in 0.1 s, flies 0.4 s, then shrinks in 0.2 s; one starts every 0.12 s.
  CoinFlight coinFlight_{{.stagger = 0.12,
                          .grow = 0.1,
                          .growEase = engine::Ease::OutBack,
                          .fly = 0.4,
                          .shrink = 0.2,
                          .shrinkEase = engine::Ease::OutBack}};
};

}  // namespace game

#pragma once
// The two pop-up forms of ZombieSurvival, each holding the match paused while it is open:
//   ZombieSurvivalReviveView (315002): a death with no heart left; revive (rewarded video) or end.
//   ZombieSurvivalBossDropView (315003): a boss killed; the reward chest for a video, or close.
#include <any>

#include "match/MatchUiForm.h"

namespace Vorn::Main {

class ZombieSurvivalPauseForm : public MatchUiForm {
 public:
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
};

class ZombieSurvivalReviveView : public ZombieSurvivalPauseForm {
 public:
  void OnInit(const std::any& userData) override;
  // Closes the form (the match goes on at once), then asks for the video.
  void OnReviveButtonClick();
  // Closes the form and ends the match.
  void OnCloseButtonClick();
};

class ZombieSurvivalBossDropView : public ZombieSurvivalPauseForm {
 public:
  void OnInit(const std::any& userData) override;
  // Only when a video can be shown: the chest's video, and the form closes; otherwise it stays.
  void OnRewardButtonClick();
  void OnCloseButtonClick();
};

}  // namespace Vorn::Main

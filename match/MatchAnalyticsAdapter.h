/*
 * Passes each analytics call of a match on to a target object, arguments unchanged and in the same
 * order. The target type is a template parameter, so it needs matching operations but no common
 * base class. With a null target the calls do nothing.
 */
#pragma once
// Forwards the match's analytics calls to an analytics object that has operations of the same
// names and parameters (the game's analytics object), so the match flow does not depend on it.
#include <string>

#include "match/IMatchAnalytics.h"

namespace Vorn::Main {

// Operations are matched by name when the template is instantiated, so a target type that lacks
// one fails to compile rather than at run time.
template <class Analytics> class MatchAnalyticsAdapter : public IMatchAnalytics {
 public:
  explicit MatchAnalyticsAdapter(Analytics* target) : target_(target) {}

  void OnGameStartEvent(const std::string& eventName, int gameID, int aiID, int gameIndex, int gameStartType) override {
    if (target_) target_->OnGameStartEvent(eventName, gameID, aiID, gameIndex, gameStartType);
  }
  // The two overloads differ only by aiID: four numbers after the name select the one above, three
  // select this one.
  void OnGameStartEvent(const std::string& eventName, int gameID, int gameIndex, int gameStartType) override {
    if (target_) target_->OnGameStartEvent(eventName, gameID, gameIndex, gameStartType);
  }
  void On1PGameOverEvent(const std::string& eventName, int gameID, int aiID, bool isPlayerWin, int gameTime,
                         bool gameTrue, int gameIndex) override {
    if (target_) target_->On1PGameOverEvent(eventName, gameID, aiID, isPlayerWin, gameTime, gameTrue, gameIndex);
  }
  void On2PGameOverEvent(const std::string& eventName, int gameID, const std::string& result, int gameTime,
                         bool gameTrue, int gameIndex) override {
    if (target_) target_->On2PGameOverEvent(eventName, gameID, result, gameTime, gameTrue, gameIndex);
  }
  void OnInsightGameStartEvent(const std::string& eventName, int gameID, int aiID, int gameStartType, int gameMode,
                               int botNum) override {
    if (target_) target_->OnInsightGameStartEvent(eventName, gameID, aiID, gameStartType, gameMode, botNum);
  }
  // The order differs from the start event: gameMode comes straight after aiID here, but after
  // gameStartType there. All are ints, so the compiler does not notice a swap.
  void OnInsightGameEndEvent(const std::string& eventName, int gameID, int aiID, int gameMode, int result, int gameTime,
                             int botNum) override {
    if (target_) target_->OnInsightGameEndEvent(eventName, gameID, aiID, gameMode, result, gameTime, botNum);
  }
  void OnInsightUserAddDic(const std::string& eventName, int value) override {
    if (target_) target_->OnInsightUserAddDic(eventName, value);
  }
  void OnInsightRewardVedioEvent(const std::string& eventName, int sceneID, int goldCount) override {
    if (target_) target_->OnInsightRewardVedioEvent(eventName, sceneID, goldCount);
  }
  void OnInsightGameZombieDieEvent(const std::string& eventName, int gameID, int levelID,
                                   const std::string& weapon1Grade, const std::string& weapon2Grade,
                                   const std::string& weaponID) override {
    if (target_) target_->OnInsightGameZombieDieEvent(eventName, gameID, levelID, weapon1Grade, weapon2Grade, weaponID);
  }

 private:
  // Not owned: the adapter never deletes it, so the target must outlive the adapter.
  Analytics* target_;
};

}  // namespace Vorn::Main

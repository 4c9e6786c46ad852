#pragma once
// The base of a game's manager: BaseGamingManager plus the game's running instance. A game derives
// `class XManager : public GamingManager<XManager>`; its entities, computer players and HUD reach
// the running manager through `XManager::Instance()`, which InitGame sets before anything else
// (the base's steps, then the game's own) and which is cleared when the manager is destroyed.
// A game overriding InitGame calls GamingManager<XManager>::InitGame first.
#include <any>
#include <memory>

#include "engine/time/Time.h"
#include "match/BaseGamingManager.h"
#include "match/GameControllerViewData.h"
#include "match/MatchServices.h"
#include "match/events/SetControllerViewEventArgs.h"
#include "match/kit/MatchResults.h"

namespace Vorn::Main {

// The running manager's services, for code shared by several games (a family's common folder)
// that does not know the game's manager class; the match layer's before a manager runs.
const MatchServices& RunningContext();

template <class TManager> class GamingManager : public BaseGamingManager {
 public:
  static TManager* Instance() { return instance_; }
  // The running manager's services (BaseGamingManager::context()), for the game's entities, HUD
  // and computer players; the match layer's before a manager runs.
  static const MatchServices& Context() {
    return instance_ != nullptr ? instance_->context() : MatchServices::OfScene();
  }

  ~GamingManager() override {
    if (instance_ == static_cast<BaseGamingManager*>(this)) instance_ = nullptr;
  }

  void InitGame(const std::any& userData) override {
    instance_ = static_cast<TManager*>(this);
    BaseGamingManager::InitGame(userData);
  }

  // Game time now, the clock every match rule runs on.
  static float Now() { return engine::Time::time(); }

  // The scoring of a survival ending now (SurvivalRanking::Results): from the match start, with
  // the base's winner bonus, `seatCount` seats, teams in two against two and `winTeam` winning.
  SurvivalRanking::Scoring SurvivalScoring(int winTeam, int seatCount) const {
    SurvivalRanking::Scoring scoring;
    scoring.startTime = this->GetGameStartTime();
    scoring.now = Now();
    scoring.winAddTime = this->_winAddTime;
    scoring.seatCount = seatCount;
    scoring.teams = this->cacheGamingData != nullptr &&
                    this->cacheGamingData->playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer;
    scoring.winTeam = winTeam;
    return scoring;
  }

  // Lays the controller form out again for the match's mode in the Round layout, as a game does at
  // its restart (queued SetControllerViewEventArgs; HUDs on SeatHud follow it too).
  void FireControllerRelayout() {
    if (cacheGamingData == nullptr) return;
    auto view = std::make_shared<GameControllerViewData>();
    view->uiType = ControllerUIType::Round;
    view->countType = cacheGamingData->playerCountType;
    this->context().Fire(this, SetControllerViewEventArgs::Create(view));
  }

 private:
  static inline TManager* instance_ = nullptr;
};

}  // namespace Vorn::Main

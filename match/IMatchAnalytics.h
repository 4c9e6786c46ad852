#pragma once
// The analytics calls a match makes, with the signatures of the game's analytics object, so that
// object plugs in through a thin adapter. The defaults send nothing.
#include <string>

namespace Vorn::Main {

class IMatchAnalytics {
 public:
  virtual ~IMatchAnalytics() = default;
  virtual void OnGameStartEvent(const std::string& /*eventName*/, int /*gameID*/, int /*aiID*/, int /*gameIndex*/,
                                int /*gameStartType*/) {}
  virtual void OnGameStartEvent(const std::string& /*eventName*/, int /*gameID*/, int /*gameIndex*/,
                                int /*gameStartType*/) {}
  virtual void On1PGameOverEvent(const std::string& /*eventName*/, int /*gameID*/, int /*aiID*/, bool /*isPlayerWin*/,
                                 int /*gameTime*/, bool /*gameTrue*/, int /*gameIndex*/) {}
  virtual void On2PGameOverEvent(const std::string& /*eventName*/, int /*gameID*/, const std::string& /*result*/,
                                 int /*gameTime*/, bool /*gameTrue*/, int /*gameIndex*/) {}
  virtual void OnInsightGameStartEvent(const std::string& /*eventName*/, int /*gameID*/, int /*aiID*/,
                                       int /*gameStartType*/, int /*gameMode*/, int /*botNum*/) {}
  virtual void OnInsightGameEndEvent(const std::string& /*eventName*/, int /*gameID*/, int /*aiID*/, int /*gameMode*/,
                                     int /*result*/, int /*gameTime*/, int /*botNum*/) {}
  virtual void OnInsightUserAddDic(const std::string& /*eventName*/, int /*value*/) {}
  // A rewarded video paid out in a match: its scene and the player's gold.
  virtual void OnInsightRewardVedioEvent(const std::string& /*eventName*/, int /*sceneID*/, int /*goldCount*/) {}
  virtual void OnInsightGameZombieDieEvent(const std::string& /*eventName*/, int /*gameID*/, int /*levelID*/,
                                           const std::string& /*weapon1Grade*/, const std::string& /*weapon2Grade*/,
                                           const std::string& /*weaponID*/) {}
};

}  // namespace Vorn::Main

#pragma once
// The game's analytics: one operation per kind of event. Version-tagged events carry "version" and
// values made of a short kind prefix and the number (game 7 is "g_7"); second-service events carry
// plain numbers and are marked with "Insight" by the platform component. Parameters are written
// in the order each operation lists them.
#include <memory>
#include <string>

#include "framework/platform/AnalyticsBase.h"

namespace Vorn::Main {

class TovraAnalytics : public AnalyticsBase {
 public:
  // "V_" + the application's version once Create has run.
  static inline std::string version = "V_1.0.0";

  // Sets `version` from the application's version text ("1.2.3" gives "V_1.2.3").
  static std::unique_ptr<TovraAnalytics> Create(const std::string& applicationVersion);

  // ---- version-tagged events
  void OnVersionEvent(const std::string& eventName);
  void OnGameIDEvent(const std::string& eventName, int gameID, int gameIndex);
  void OnGameQuitEvent(const std::string& eventName, int gameID, int gameIndex, int gameTime);
  void OnGameQuitEvent(const std::string& eventName, int gameID, int aiID, int gameIndex, int gameTime);
  void OnGameStartEvent(const std::string& eventName, int gameID, int aiID, int gameIndex, int gameStartType);
  void OnGameStartEvent(const std::string& eventName, int gameID, int gameIndex, int gameStartType);
  // "game_true" is left out for "gamerestart_1P".
  void OnGameRestartEvent(const std::string& eventName, int gameID, int aiID, int gameIndex, int gameTime,
                          bool gameTrue, int gameStartType);
  void On1PGameOverEvent(const std::string& eventName, int gameID, int aiID, bool isPlayerWin, int gameTime,
                         bool gameTrue, int gameIndex);
  void On2PGameOverEvent(const std::string& eventName, int gameID, const std::string& result, int gameTime,
                         bool gameTrue, int gameIndex);
  void OnGameIDTypeEvent(const std::string& eventName, int gameID, int enterType);

  // ---- second-service events
  void OnInsightGameStartEvent(const std::string& eventName, int gameID, int aiID, int gameStartType, int gameMode,
                               int botNum);
  void OnInsightGameEndEvent(const std::string& eventName, int gameID, int aiID, int gameMode, int result, int gameTime,
                             int botNum);
  void OnInsightGameQuitEvent(const std::string& eventName, int gameID, int aiID, int gameMode, int gameTime,
                              int botNum);
  void OnInsightPurchaseEvent(const std::string& eventName, int shop_id, int shop_source);
  void OnInsightADIntShowEvent(const std::string& eventName, int gameID, int aiID, int gameMode, int result,
                               int gameTime);
  void OnInsightRewardVedioEvent(const std::string& eventName, int sceneID, int goldCount);
  void OnInsightGoldGetEvent(const std::string& eventName, int sceneID, int missionID, int shopID, int goldNum);
  void OnInsightGoldCostEvent(const std::string& eventName, int sceneID, int gameID, int shopID, int goldNum,
                              int missionID);
  void OnInsightGameZombieDieEvent(const std::string& eventName, int gameID, int levelID,
                                   const std::string& weapon1Grade, const std::string& weapon2Grade,
                                   const std::string& weaponID);
  void OnInsightAchievementEvent(const std::string& eventName, int gameID, int mission_id);
  void OnInsightDailyTaskEvent(const std::string& eventName, int gameID, int mission_id);
  void OnInsightShareEvent(const std::string& eventName, int gameID, int achievementNum);

  // ---- user properties, each sent at once
  void OnInsightUserSetOnce(const std::string& eventName, const std::string& time);
  void OnInsightUserAddDic(const std::string& eventName, int value);
  void OnInsightUserSet(const std::string& eventName, long value);

 private:
  // A map from the platform component's pool, already holding "version" when `tagged`.
  static ParamMap Take(bool tagged);
  void SendTagged(const std::string& eventName, ParamMap& map);
  static void SendInsight(const std::string& eventName, ParamMap& map);
};

}  // namespace Vorn::Main

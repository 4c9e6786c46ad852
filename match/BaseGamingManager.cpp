#include "match/BaseGamingManager.h"

#include <algorithm>

#include "engine/app/EntityComponent.h"
#include "engine/app/EntityGroup.h"
#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "framework/VornString.h"
#include "match/ControllerUI.h"
#include "match/GameCommonUtils.h"
#include "match/GameDicViewData.h"
#include "match/GameWinViewData.h"
#include "match/GamingComponent.h"
#include "match/MatchFormId.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

namespace {

void AddCount(IMatchProgression::UpdateList& list, int id, int addCount) {
  for (auto& [key, count] : list) {
    if (key == id) {
      count += addCount;
      return;
    }
  }
  list.emplace_back(id, addCount);
}

}  // namespace

void BaseGamingManager::InitGame(const std::any& userData) {
  context().HideLoading();
  cacheGamingData = nullptr;
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData)) {
    cacheGamingData = *data;
  } else if (const auto* shown = std::any_cast<std::shared_ptr<EntityData>>(&userData)) {
    cacheGamingData = std::dynamic_pointer_cast<GamingData>(*shown);
  }
  if (cacheGamingData == nullptr) {
    // Every later step reads the match data; without it there is no match to run.
    engine::Log::Error("InitGame without match data.");
    return;
  }
  LoadPackages();
  SetCameraOrientation(cacheGamingData->gameOrientation);
  SubscribeEvent();
  OpenCountOrDiceView();
  Invoke("StartGame", _startGameTime, [this] { StartGame(); });
  context().gameSelect().SetGameIndexInStart(cacheGamingData->gameID, cacheGamingData->playerCountType);
  _isGameStart = true;
  _gameInitTime = engine::Time::time();
  GameEndTime = 0;
  GameBeginEvent();
  _gameTrueList.clear();
}

void BaseGamingManager::LoadPackages() {
  auto packages = context().progression().GetSelectedPackageData(static_cast<int>(cacheGamingData->gameID), true);
  gamePackageSelectData = packages ? *packages : std::vector<int>{};
}

void BaseGamingManager::SetCameraOrientation(GameOrientation gameOrientation) {
  engine::Transform* camera = context().mainCamera();
  if (camera == nullptr) return;
  if (gameOrientation == GameOrientation::vertical) {
    camera->SetLocalEulerAngles({90, 0, 0});
    camera->SetPosition({0, 10, 0});
  } else {
    camera->SetLocalEulerAngles({0, 0, 0});
    camera->SetPosition({0, 0, -10});
  }
}

void BaseGamingManager::SubscribeEvent() {
  int packageEventId = context().progression().GamePackageUpdateEventId();
  if (packageEventId != 0)
    subscriptions_.Add(context().events(), packageEventId, this, &BaseGamingManager::OnPackageEvent);
}

void BaseGamingManager::UnsubscribeEvent() { subscriptions_.Clear(); }

void BaseGamingManager::OnPackageEvent(void*, const engine::GameEventArgs&) { OnGamePackageUpdateEvent(); }

void BaseGamingManager::OnGamePackageUpdateEvent() {
  if (cacheGamingData) LoadPackages();
}

void BaseGamingManager::OpenCountOrDiceView() {
  if (cacheGamingData->gameNeedDice) {
    _startGameTime = 3;
    int n = GetPlayerCount();
    dicePlayerIndex = engine::Random::Range(1, n + 1);
    GameDicViewData data;
    data.countType = static_cast<PlayerCountType>(n);
    data.uiType = cacheGamingData->controllerUIType;
    data.dicePlayerIndex = dicePlayerIndex;
    data.diceTime = _startGameTime;
    context().OpenUIForm(MatchFormId::GameDiceView, data);
  } else {
    context().OpenUIForm(MatchFormId::GameCountDownView, _startGameTime);
  }
}

void BaseGamingManager::StartGame() {
  _gameStartTime = engine::Time::time();
  isGaming = true;
  gameTrue = false;
  gameResultSystemInfo = std::make_shared<GameResultSystemInfo>();
  gameResults.clear();
  if (cacheGamingData) {
    gameDifficulty = static_cast<int>(cacheGamingData->gameAIType);
    playerCountType = static_cast<int>(cacheGamingData->playerCountType);
  }
  achievementUpdateList.clear();
  dailyTaskUpdateList.clear();
  if (cacheGamingData && engine::Trace::enabled()) {
    engine::Trace::Emit("match_start", {{"gameID", static_cast<int>(cacheGamingData->gameID)},
                                        {"mode", ToString(cacheGamingData->playerCountType)},
                                        {"difficulty", static_cast<int>(cacheGamingData->gameAIType)},
                                        {"opponents", cacheGamingData->gameAINum}});
  }
  context().Fire(this, GameStartEventArgs::Create());
}

void BaseGamingManager::OnPlayerTouchDown(int playerIndex) {
  if (std::find(_gameTrueList.begin(), _gameTrueList.end(), playerIndex) == _gameTrueList.end()) {
    _gameTrueList.push_back(playerIndex);
  }
}

void BaseGamingManager::OnPlayerJoystickDown(int playerIndex) { OnPlayerTouchDown(playerIndex); }
void BaseGamingManager::OnPlayerJoystickMove(int, engine::Vector2) {}
void BaseGamingManager::OnPlayerJoystickUp(int) {}

int BaseGamingManager::GetPlayerCount() { return HumanCount(); }

int BaseGamingManager::HumanCount() const {
  return cacheGamingData ? GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType) : 1;
}

void BaseGamingManager::AddAchievenmentData(int achievementID, int addCount) {
  AddCount(achievementUpdateList, achievementID, addCount);
}

void BaseGamingManager::AddAchievenmentData(int achievementID, int addCount, int limit) {
  if (limit >= context().progression().GetAchievementLimit(achievementID)) {
    AddAchievenmentData(achievementID, addCount);
  }
}

void BaseGamingManager::AddDailyTaskData(int dailyTaskID, int addCount) {
  AddCount(dailyTaskUpdateList, dailyTaskID, addCount);
}

void BaseGamingManager::AddDailyTaskData(int dailyTaskID, int addCount, int limit) {
  if (limit >= context().progression().GetDailyTaskLimit(dailyTaskID)) AddDailyTaskData(dailyTaskID, addCount);
}

int BaseGamingManager::DrawPackage(int fallback) {
  if (gamePackageSelectData.empty()) {
    int gameID = cacheGamingData ? static_cast<int>(cacheGamingData->gameID) : 0;
    engine::Log::Warning("Game " + std::to_string(gameID) + " has no selected or unlocked package; package " +
                         std::to_string(fallback) + " is used.");
    return fallback;
  }
  return gamePackageSelectData[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(gamePackageSelectData.size())))];
}

int BaseGamingManager::GetGameEndTime() const { return static_cast<int>(engine::Mathf::RoundHalfEven(GameEndTime)); }

void BaseGamingManager::AddResultRows(const std::vector<GameResultData>& rows) {
  gameResults.insert(gameResults.end(), rows.begin(), rows.end());
}

void BaseGamingManager::EndMatch(const std::vector<GameResultData>& rows, int winTeamIndex) {
  AddResultRows(rows);
  GameEnd(winTeamIndex);
}

void BaseGamingManager::GameEnd(int winTeamIndex) {
  isGaming = false;
  GameEndTime = engine::Time::time() - _gameInitTime;
  TryUpdateStatistics();
  context().Fire(this, GameEndEventArgs::Create(winTeamIndex));
  for (GameResultData& row : gameResults) {
    switch (row.aiType) {
      case GameAIType::NotAI:
        row.playerName = "Player" + std::to_string(row.playerIndex);
        break;
      case GameAIType::Easy:
        row.playerName = "EasyBot" + std::to_string(row.playerIndex - 1);
        break;
      case GameAIType::Medium:
        row.playerName = "NormalBot" + std::to_string(row.playerIndex - 1);
        break;
      case GameAIType::Hard:
        row.playerName = "HardBot" + std::to_string(row.playerIndex - 1);
        break;
      case GameAIType::Extra:
        row.playerName = "ExtraBot" + std::to_string(row.playerIndex - 1);
        break;
      default:
        row.playerName.clear();
        break;
    }
  }
  if (engine::Trace::enabled()) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const GameResultData& row : gameResults) {
      rows.push_back({{"rankid", row.rankid},
                      {"playerName", row.playerName},
                      {"isWin", row.isWin},
                      {"playerIndex", row.playerIndex},
                      {"scoreType", static_cast<int>(row.scoreType)},
                      {"playerScore", row.playerScore},
                      {"aiType", static_cast<int>(row.aiType)}});
    }
    engine::Trace::Emit("match_end", {{"teamIndex", winTeamIndex}, {"results", rows}});
  }
  ShowGameWinView();
  Invoke("GameEndInvoke", _startEndTime, [this] { GameEndInvoke(); });
  _isGameStart = false;
  if (cacheGamingData) {
    context().gameSelect().SetGameIndexInEnd(cacheGamingData->gameID, cacheGamingData->playerCountType);
  }
  GameEndEvent();
}

void BaseGamingManager::TryUpdateStatistics() {
  IMatchProgression& progression = context().progression();
  AddUpdateAchievementData();
  if (!achievementUpdateList.empty()) {
    progression.UpdateAchievementData(achievementUpdateList, gameDifficulty, playerCountType);
    achievementUpdateList.clear();
  }
  if (progression.IsAllTaskFinish()) return;
  AddUpdateDailyTaskData();
  if (!dailyTaskUpdateList.empty()) {
    progression.UpdateDailyTaskData(dailyTaskUpdateList, gameDifficulty, playerCountType);
    dailyTaskUpdateList.clear();
  }
}

void BaseGamingManager::ShowGameWinView() {
  if (!cacheGamingData) return;
  const auto& list =
      ControllerUI::WinPositionList(cacheGamingData->gameControllerType, cacheGamingData->controllerUIType,
                                    GameCommonUtils::GetPlayerAndAICount(cacheGamingData->playerCountType));
  GameWinViewData data;
  for (const GameResultData& row : gameResults) {
    if (!row.isWin) continue;
    int k = row.playerIndex - 1;
    if (k >= 0 && k < static_cast<int>(list.size())) data.showPositions.push_back(list[k]);
  }
  context().OpenUIForm(MatchFormId::GameWinView, data);
}

void BaseGamingManager::HoldMatch(bool hold) const {
  if (engine::Engine* engine = engine::Engine::Current()) {
    if (auto* world = engine->FindService<engine::PhysicsWorld>()) world->SetPaused(hold);
    if (auto* world = engine->FindService<engine::PhysicsWorld2D>()) world->SetPaused(hold);
  }
  if (context().entities() != nullptr)
    if (engine::EntityGroup* group = context().entities()->GetEntityGroup(entityGroupName)) group->SetPaused(hold);
}

void BaseGamingManager::GameEndInvoke() {
  // Behind the game-over form the match stands still until it is played again or left; not when
  // it was played again before the form came up.
  if (!isGaming && GameEndTime > 0) HoldMatch(true);
  std::vector<int> statistics;
  statistics.push_back(context().progression().curFinishTask());
  context().progression().GetAchievementFinishList(statistics);
  if (!gameResultSystemInfo) gameResultSystemInfo = std::make_shared<GameResultSystemInfo>();
  gameResultSystemInfo->AllRestuleData = gameResults;
  gameResultSystemInfo->StatisticsDatas = statistics;
  context().OpenUIForm(MatchFormId::GameOverView, gameResultSystemInfo);
}

void BaseGamingManager::GameRestart() {
  HoldMatch(false);
  isGaming = false;
  context().CloseUIForm(MatchFormId::GameWinView);
  if (!cacheGamingData) return;
  OpenCountOrDiceView();
  Invoke("StartGame", _startGameTime, [this] { StartGame(); });
  GameEndTime = 0;
  _gameInitTime = engine::Time::time();
  context().gameSelect().SetGameIndexInStart(cacheGamingData->gameID, cacheGamingData->playerCountType);
  GameBeginEvent();
  _gameTrueList.clear();
}

void BaseGamingManager::ExitGame() {
  if (_isGameStart) {
    _isGameStart = false;
    if (cacheGamingData) {
      context().gameSelect().SetGameIndexInEnd(cacheGamingData->gameID, cacheGamingData->playerCountType);
    }
  }
  isGaming = false;
  HoldMatch(false);
  UnsubscribeEvent();
  CancelInvoke("StartGame");
  CancelInvoke("GameEndInvoke");
  context().ShowLoading();
  if (context().HasUIForm(MatchFormId::GameWinView)) context().CloseUIForm(MatchFormId::GameWinView);
  int opening =
      cacheGamingData && cacheGamingData->gameNeedDice ? MatchFormId::GameDiceView : MatchFormId::GameCountDownView;
  if (context().HasUIForm(opening)) context().CloseUIForm(opening);
}

void BaseGamingManager::RestartGame() {
  if (cacheGamingData && context().settings() != nullptr) {
    std::string key = GameCommonUtils::GameDifficultyKey(static_cast<int>(cacheGamingData->gameID));
    cacheGamingData->gameAIType = static_cast<GameAIType>(context().settings()->GetInt(key, 2));
  }
  ExitGame();
  InitGame(cacheGamingData);
}

void BaseGamingManager::GameBeginEvent() {
  IMatchAnalytics& analytics = context().analytics();
  GameID id = cacheGamingData->gameID;
  PlayerCountType mode = cacheGamingData->playerCountType;
  int gameID = static_cast<int>(id);
  int ai = static_cast<int>(cacheGamingData->gameAIType);
  int gameIndex = context().gameSelect().GetGameIndex(id, mode);
  int startType = context().gaming() != nullptr ? context().gaming()->GameStartType : 0;
  if (const char* suffix = GameCommonUtils::AnalyticsModeSuffix(mode)) {
    std::string name = std::string("gamestart_") + suffix;
    if (mode == PlayerCountType::OnePlayer) {
      analytics.OnGameStartEvent(name, gameID, ai, gameIndex, startType);
    } else {
      analytics.OnGameStartEvent(name, gameID, gameIndex, startType);
    }
  }
  analytics.OnInsightGameStartEvent("game_start", gameID, ai, startType, static_cast<int>(mode),
                                    cacheGamingData->gameAINum);
}

int BaseGamingManager::GetPlayerRank(int playerIndex) const {
  for (const GameResultData& row : gameResults) {
    if (row.playerIndex == playerIndex) return row.rankid;
  }
  return 0;
}

bool BaseGamingManager::IsPlayerWin() const {
  for (const GameResultData& row : gameResults) {
    if (row.rankid == 1) return row.playerIndex <= HumanCount();
  }
  return false;
}

void BaseGamingManager::GameEndEvent() {
  if (!cacheGamingData) return;
  IMatchAnalytics& analytics = context().analytics();
  gameTrue = static_cast<int>(_gameTrueList.size()) >= HumanCount();
  int gameTime = GetGameEndTime();
  GameID id = cacheGamingData->gameID;
  PlayerCountType mode = cacheGamingData->playerCountType;
  int gameID = static_cast<int>(id);
  int ai = static_cast<int>(cacheGamingData->gameAIType);
  int gameIndex = context().gameSelect().GetGameIndex(id, mode);
  if (mode == PlayerCountType::OnePlayer) {
    int rank = 1;
    for (const GameResultData& row : gameResults) {
      if (row.playerIndex == 1) {
        rank = row.rankid;
        break;
      }
    }
    analytics.On1PGameOverEvent("gameover_1P", gameID, ai, rank == 1, gameTime, gameTrue, gameIndex);
  } else if (const char* suffix = GameCommonUtils::AnalyticsModeSuffix(mode)) {
    std::string result;
    switch (mode) {
      case PlayerCountType::TwoPlayer:
        result = VornString::Format("r2_{0}_{1}", GetPlayerRank(1), GetPlayerRank(2));
        break;
      case PlayerCountType::ThreePlayer:
        result = VornString::Format("r3_{0}_{1}_{2}", GetPlayerRank(1), GetPlayerRank(2), GetPlayerRank(3));
        break;
      case PlayerCountType::FourPlayer:
        result = VornString::Format("r3_{0}_{1}_{2}_{3}", GetPlayerRank(1), GetPlayerRank(2), GetPlayerRank(3),
                                    GetPlayerRank(4));
        break;
      default:
        result = VornString::Format("r22_{0}_{1}", GetPlayerRank(1), GetPlayerRank(2));
        break;
    }
    analytics.On2PGameOverEvent(std::string("gameover_") + suffix, gameID, result, gameTime, gameTrue, gameIndex);
  }
  if (context().settings() != nullptr) {
    std::string key = "total_game_type" + std::to_string(gameID);
    if (!context().settings()->HasSetting(key)) {
      context().settings()->SetBool(key, true);
      analytics.OnInsightUserAddDic("total_game_type", 1);
    }
  }
  analytics.OnInsightUserAddDic("total_game", 1);
  analytics.OnInsightGameEndEvent("game_end", gameID, ai, static_cast<int>(mode), IsPlayerWin() ? 1 : 2, gameTime,
                                  cacheGamingData->gameAINum);
}

void BaseGamingManager::SetRecordScore(int score, bool isNewRecord, GameScoreType type) {
  if (!gameResultSystemInfo) gameResultSystemInfo = std::make_shared<GameResultSystemInfo>();
  gameResultSystemInfo->SetRecordScore(score, isNewRecord, type);
}

}  // namespace Vorn::Main

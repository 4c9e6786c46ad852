#pragma once
// The FlipCow match: a cow per seat kicked by its seat's taps, the sliding score circle, scores
// per seat (per team in two against two), the hat of the leader, the confetti, the result rows
// and the progression reports. The HUD's countdown ends the match (CheckGameResult). Cows, their
// triggers, the computer players and the HUD reach the running manager through Instance().
#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/FlipCow/FlipCowTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/KeyedScores.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

class FlipCowMap;
class FlipCowPlayerEntity;
class FlipCowPlayerEntityData;

class FlipCowManager : public GamingManager<FlipCowManager> {
 public:
  static constexpr const char* flipCowPlayerPath =
      "Assets/GameMain/VResources/Modules/FlipCow/Templates/FlipCowPlayer.tpl";
  static constexpr const char* mapName = "FlipCowMap";
  static constexpr const char* confettiEffectName = "ConfettiBlastRainbow";

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void ExitGame() override;
  void GameRestart() override;
  void OnPlayerTouchDown(int playerIndex) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  // The side view along the depth axis, sized so the whole field shows on any screen shape.
  void SetCameraOrientation(GameOrientation gameOrientation) override;

  void OnAITouchDown(int playerIndex, engine::Vector2 speed);
  engine::Vector2 GetForceDir() const { return _tuning.forceDir; }
  float GetForce() const { return _tuning.force; }
  void AddPlayerEntity(int playerIndex, FlipCowPlayerEntity* playerEntity);
  void PlayerAddScore(int playerIndex);
  void CheckGameResult();
  void CheckFirstPlayer();

  const FlipCowTuning& tuning() const { return _tuning; }
  void SetTuning(const FlipCowTuning& tuning) { _tuning = tuning; }
  int countDownTime() const { return _tuning.countDownTime; }

  // Read-only views for the HUD, tests and tools.
  FlipCowPlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  const std::vector<std::pair<int, FlipCowPlayerEntity*>>& playerEntities() const { return _playerEntityDic.entries(); }
  // Score of a key (a seat, or team 1 or 2 in two against two); 0 for a key without an entry.
  int Score(int key) const { return _playerScoreDic.Score(key); }
  const std::vector<KeyedScores::Entry>& scores() const { return _playerScoreDic.entries(); }
  int playerCount() const { return _playerCount; }
  bool is2v2() const { return _is2v2; }
  bool playerWin() const { return isPlayerWin; }
  FlipCowMap* map() const { return _map; }
  // The leading key after the last hand-out, 0 before the first point.
  int leader() const { return _leader; }

  FlipCowMap* _map = nullptr;

 private:
  void InitPlayerScore();
  void CreatePlayer(const GamingData& gamingData);
  void FireScore(int key, int score);
  bool OthersAtMost(int limit) const;
  void RestoreCamera();

  FlipCowTuning _tuning;
  SeatEntities<FlipCowPlayerEntity> _playerEntityDic;
  KeyedScores _playerScoreDic;
  std::vector<std::shared_ptr<FlipCowPlayerEntityData>> _playerDatas;
  int _playerCount = 2;
  bool _is2v2 = false;
  bool isPlayerWin = false;
  int _leader = 0;
  std::optional<float> _savedCameraSize;
};

}  // namespace Vorn::Main

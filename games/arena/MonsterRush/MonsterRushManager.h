#pragma once
// The MonsterRush match: heroes in a walled arena, monsters sent in waves from its four sides
// along five lanes each, the shared survival score, heroes going out, the end test (the heroes
// still in are of one team, or no human is left), the result rows by survival time, restart and
// exit, and the progression reports. Heroes, monsters, computer heroes and the HUD reach the
// running manager through Instance().
#include <any>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/arena/MonsterRush/MonsterRushTuning.h"
#include "games/arena/MonsterRush/MonsterRushWave.h"
#include "games/arena/common/ArenaGamingManager.h"
#include "match/kit/MatchEntities.h"
#include "match/kit/MatchResults.h"

namespace Vorn::Main {

class MonsterRushAI;
class MonsterRushPlayerEntity;
class MonsterRushView;

class MonsterRushManager : public ArenaGamingManager<MonsterRushManager> {
 public:
  static constexpr const char* monsterRushPlayerPath =
      "Assets/GameMain/VResources/Modules/MonsterRush/Templates/MonsterRushPlayer.tpl";
  static constexpr const char* monsterRushMonsterPath =
      "Assets/GameMain/VResources/Modules/MonsterRush/Templates/MonsterRushMonster.tpl";
  static constexpr const char* atlasName = "MonsterRush";
  static constexpr float bumpMemory = 3;  // seconds a human's bump counts towards a computer hero going out

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void ExitGame() override;
  void GameRestart() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  ArenaHero* Hero(int playerIndex) const override;
  MonsterRushPlayerEntity* GetHero(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  void OnPlayerLoaded(int playerIndex, MonsterRushPlayerEntity* playerEntity);
  void AddAI(MonsterRushAI* monsterRushAI);
  void CreateMonster(const MonsterRushWave& waveData);
  engine::Vector3 GetMonsterInitPosition(int side, int showIndex) const;
  static float MonsterYaw(int side) { return static_cast<float>(side) * 90; }
  // A monster hid itself (it left the field): while the match runs it is off the list.
  void OnMonsterHide(int monsterEntityID);
  // A hero went out: the end test, and the result rows when the match is decided.
  void PlayerDie(int playerIndex);
  // The game's tuning (lanes, monster timings, seat points, speed and wave lists), given by the
  // manager's template; read where used.
  const MonsterRushTuning& tuning() const { return _tuning; }
  void SetTuning(const MonsterRushTuning& tuning) { _tuning = tuning; }

  const std::vector<std::pair<int, MonsterRushPlayerEntity*>>& players() const { return _playerEntityDic.entries(); }
  std::vector<int> deathPlayers() const { return _survival.OutOrder(); }
  int score() const { return _score; }
  int collisionAIDeathCount() const { return _collisionAIDeathCount; }
  const std::vector<MonsterRushAI*>* monsterRushAIs() const { return _monsterRushAIs ? &*_monsterRushAIs : nullptr; }
  // The latest spawn of this match (what the computer heroes were handed), and when it came.
  struct Spawn {
    std::vector<int> sides;
    std::vector<std::vector<int>> lanes;
    std::vector<int> monsters;
    float time = 0;
  };
  const std::optional<Spawn>& lastSpawn() const { return _lastSpawn; }

  std::vector<MonsterRushWave> monsterRushWaves;
  MatchEntityList monsterEntityID;
  MonsterRushView* _monsterRushView = nullptr;

 private:
  MonsterRushTuning _tuning;
  void CreatePlayer(const GamingData& gamingData);
  void ShowBadge(int playerIndex, int value);

  SeatEntities<MonsterRushPlayerEntity> _playerEntityDic;
  MatchEntityList _playerEntityID;
  std::optional<std::vector<MonsterRushAI*>> _monsterRushAIs;
  std::optional<Spawn> _lastSpawn;
  // The heroes in registration order, and those out in the order they went, with their times.
  SurvivalRanking _survival;
  float _tempScoreTime = 0;
  int _score = 0;
  float _firstPlayerDeathTime = 0;
  int _collisionAIDeathCount = 0;
};

}  // namespace Vorn::Main

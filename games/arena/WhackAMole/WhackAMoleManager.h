#pragma once
// The WhackAMole match: the hole grid, rats of the four colours spawned in waves, whacks scored
// 2 for the hero's own colour and 1 for any other, the countdown's end ranking the heroes by
// score, restart and exit, and the progression reports. Heroes, rats, computer heroes and the HUD
// reach the running manager through Instance().
#include <any>
#include <map>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/arena/WhackAMole/WhackAMoleTuning.h"
#include "games/arena/WhackAMole/WhackAMoleWave.h"
#include "games/arena/common/ArenaGamingManager.h"
#include "match/kit/MatchEntities.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class WhackAMoleMap;
class WhackAMoleMapHole;
class WhackAMolePlayerEntity;
class WhackAMoleRatEntity;
class WhackAMoleView;

class WhackAMoleManager : public ArenaGamingManager<WhackAMoleManager> {
 public:
  static constexpr const char* _playerPrePath =
      "Assets/GameMain/VResources/Modules/WhackAMole/Templates/WhackAMolePlayer.tpl";
  static constexpr const char* ratPath = "Assets/GameMain/VResources/Modules/WhackAMole/Templates/WhackAMoleRat.tpl";
  static constexpr const char* mapName = "Map";

  WhackAMoleManager() { _stickOutsideMatch = true; }  // heroes turn during the countdown

  void InitGame(const std::any& userData) override;
  void ExitGame() override;
  void GameRestart() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  ArenaHero* Hero(int playerIndex) const override;
  WhackAMolePlayerEntity* GetHero(int playerIndex) const { return _playerDic.Get(playerIndex); }
  void AddPlayer(WhackAMolePlayerEntity* player);
  void AddRatEntity(WhackAMoleRatEntity* rat);
  void RemoveRatEntity(WhackAMoleRatEntity* rat);
  void CreateRat(const WhackAMoleWave& waveData);
  void AddScore(int playerindex, int score, WhackAMoleRatEntity* ratEntity);
  // Ranks the heroes by score and ends the match (the HUD's countdown calls it once it runs out).
  void CheckGameResult();
  // The rat a computer hero chases: the nearest of its own colour that can be whacked, else the
  // nearest of any colour, else none.
  WhackAMoleRatEntity* GetAIRat(int playerIndex, const engine::Transform* playerTrans) const;
  // The game's tuning (grids, seat points, speeds, decision intervals and wave lists), given by
  // the manager's template; read where used.
  const WhackAMoleTuning& tuning() const { return _tuning; }
  void SetTuning(const WhackAMoleTuning& tuning) { _tuning = tuning; }

  const std::vector<std::pair<int, WhackAMolePlayerEntity*>>& players() const { return _playerDic.entries(); }
  int Score(int playerIndex) const;
  const std::vector<int>* HitColours(int playerIndex) const;

  WhackAMoleMap* map = nullptr;
  int _countDownTime = 0;
  std::vector<WhackAMoleWave> whackAMoleWave;
  std::vector<engine::Transform*> _playerPoints;
  std::vector<WhackAMoleMapHole*> createPos;
  std::vector<WhackAMoleRatEntity*> allRatEntity;
  WhackAMoleView* _whackAMoleView = nullptr;
  bool isPlayerWin = false;
  int hitSelfRatNum = 0;
  int playerScore = 0;

 private:
  WhackAMoleTuning _tuning;
  void InitCreatePoint();
  void InitPlayerScore();
  void CreatePlayer();
  void ResetGame();
  void OpenView();
  // A free hole drawn at random (taken), or nullptr when every hole has a rat.
  WhackAMoleMapHole* TakeFreeHole();

  SeatEntities<WhackAMolePlayerEntity> _playerDic;
  std::map<int, int> _playerScoreDic;
  std::map<int, std::vector<int>> _playerHitRatTypeDic;
};

}  // namespace Vorn::Main

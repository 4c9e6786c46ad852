#pragma once
// The SlapTheFace match: seats on the ring [1, 3, 2, 4], each slapping the next living seat; the
// seats' pointers swinging along their bars at the speed of their face's swelling state; slaps
// (0.5 s apart per seat) dealing the damage of the range under the pointer; knock-outs, the end
// when one seat is left, result rows by survival time and the progression reports of a person's
// win. Slappers, computer players and the HUD reach the running manager through Instance().
#include <any>
#include <array>
#include <map>
#include <vector>

#include "games/aim/SlapTheFace/SlapTheFaceGamingPlayerData.h"
#include "games/aim/SlapTheFace/SlapTheFaceTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"
#include "match/kit/MatchResults.h"

namespace Vorn::Main {

class SlapTheFacePlayerEntity;
class SlapTheFaceView;

class SlapTheFaceManager : public GamingManager<SlapTheFaceManager> {
 public:
  static constexpr const char* slapTheFacePlayerPath =
      "Assets/GameMain/VResources/Modules/SlapTheFace/Templates/SlapTheFacePlayer.tpl";
  // Rules the game fixes.
  static constexpr float _attackInterval = 0.5f;
  static constexpr int _maxHP = SlapTheFaceTuning::maxHp;
  static constexpr float _effectSize = 2;  // the hit effects' scale on every axis
  static constexpr float _effectDelay = 0.25f;
  static constexpr std::array<int, 4> _playerPosList{1, 3, 2, 4};
  // The hit effect of each attack type, Red first.
  static constexpr const char* effectNames[kSlapTheFaceAttackTypeCount] = {"SwordHitRed", "SwordHitYellow",
                                                                           "SwordHitBlue", "SwordHitBlueCritical"};

  void InitGame(const std::any& userData) override;
  void ExitGame() override;
  void GameEnd(int winTeamIndex) override;
  void GameRestart() override;
  void OnPlayerTouchDown(int playerIndex) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  void OnPlayerLoaded(int playerIndx, SlapTheFacePlayerEntity* entity);
  void PlayerAttack(int playerIndex);
  SlapTheFaceAttackType GetPlayerAttackType(int playerIndex) const;
  const SlapTheFacrPointData& GetPlayerAttackDamage(int playerIndex) const;
  float GetPlayerPoint(int playerIndex) const;
  SlapTheFacePlayerStateType GetPlayerState(int playerIndex) const;
  const SlapTheFaceStateData& GetStateData(int hp) const;
  const SlapTheFaceGamingPlayerData* GetSlapTheFaceGamingPlayerData(int playerIndex) const;
  int GetTargetPlayerIndex(int playerIndex, bool checkSurvival) const;
  void SetPlayerLookAt(int playerIndex);

  // Seats, bar ranges, swelling states and choice tables; set by the manager template.
  const SlapTheFaceTuning& tuning() const { return _tuning; }
  void SetTuning(const SlapTheFaceTuning& tuning) { _tuning = tuning; }

  // Read-only views for the HUD, tests and tools.
  SlapTheFacePlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  const std::vector<int>& survivalPlayerList() const { return _survivalPlayerList; }
  std::vector<int> knockedOut() const { return _survival.OutOrder(); }
  int playerCount() const { return _playerCount; }
  int winPlayerIndex() const { return _winPlayerIndex; }

 private:
  void CreatePlayer(const GamingData& gamingData);
  void ResetSeat(int seat);
  SlapTheFaceGamingPlayerData* FindData(int playerIndex);
  SlapTheFaceView* View() const;
  // The winner's slapper when the winning seat is a person's; nullptr otherwise.
  SlapTheFacePlayerEntity* HumanWinner() const;

  SlapTheFaceTuning _tuning;
  SeatEntities<SlapTheFacePlayerEntity> _playerEntityDic;
  std::vector<SlapTheFaceGamingPlayerData> _slapTheFaceGamingPlayerDatas;
  std::vector<int> _survivalPlayerList;
  int _playerCount = 0;
  std::map<int, float> _playerAttackTime;
  SurvivalRanking _survival;  // the seats and the knock-outs in order, with their times
  int _winPlayerIndex = 0;
};

}  // namespace Vorn::Main

/*
 * Declares the shared state of a two-seat duel, with a player index as the key for archers,
 * arrows, scores, shot parts, seat points and cameras. Archers enter their own pointer through
 * AddPlayerEntity while they set themselves up, then call back to score a hit, to ask for an arrow
 * and to report a finished death. Entities, cameras and the map are held as plain pointers, while
 * the archers' show data is held by shared pointers.
 */
#pragma once
// The ArcheryMaster duel: seat points and distance, the two archers, the arrows in flight, rounds,
// scores, the first completed death, result rows and the progression reports. Archers, arrows,
// cameras, the HUD, its touch areas and the computer archer reach the running manager through
// Instance().
#include <any>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/ArcheryMaster/ArcheryMasterAIData.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerPart.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ArcheryMasterArrowEntity;
class ArcheryMasterCameraFollow;
class ArcheryMasterMap;
class ArcheryMasterPlayerEntity;
class ArcheryMasterPlayerEntityData;
class ArcheryMasterView;

class ArcheryMasterManager : public GamingManager<ArcheryMasterManager> {
 public:
  static constexpr const char* archeryMasterPlayerPath =
      "Assets/GameMain/VResources/Modules/ArcheryMaster/Templates/ArcheryMasterPlayer.tpl";
  static constexpr const char* archeryMasterArrowPath =
      "Assets/GameMain/VResources/Modules/ArcheryMaster/Templates/ArcheryMasterArrow.tpl";
  // Sizes the seat point and camera arrays, so a valid index into them is 0 or 1.
  static constexpr int playerCount = 2;
  static constexpr float baseDistance = 70;

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void ExitGame() override;
  void GameEnd(int winTeamIndex) override;
  void GameRestart() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;

  ArcheryMasterPlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  std::vector<ArcheryMasterPlayerPart> GetShootPlayerPart(int playerIndex) const;
  // An archer asks this before it shows its aiming dots and again before it leaves a faded copy of
  // them behind, so one answer governs both.
  bool CanShowTrajectory() const;
  const ArcheryMasterAIData& GatAIData(GameAIType aitype) const;
  std::vector<engine::Vector3> GetPlayerPoint() const;
  // Called from the archer's InitPlayer, which runs on showing and again on ResetPlayer, so the
  // same archer can arrive more than once for one index.
  void AddPlayerEntity(int playerIndex, ArcheryMasterPlayerEntity* entity);
  void AddShootPlayerPart(int playerIndex, ArcheryMasterPlayerPart part);
  // The index is that of the archer who made the hit, not the one who was struck. The full damage
  // of the part is passed even when less health was left: a head hit on an archer with 10 left
  // still adds 60.
  void AddPlayerScore(int playerIndex, int playerScore);
  void AddArrow(int playerIndex, ArcheryMasterArrowEntity* entity);
  void OnArrowHide(int playerIndex);
  void CheckRoundEnd();
  void OnPointerDown(int playerIndex, engine::Vector2 pos);
  void OnPlayerDrag(int playerIndex, engine::Vector2 pos);
  void OnPointerUp(int playerIndex);
  // Takes no index. The archer calls it at the end of a drag, just after raising its own _isShoot.
  void CreateArrow();
  // Reached when the archer's death animation completes, not at the moment health gets to zero,
  // and skipped if that archer has stopped gaming by then.
  void OnPlayerDeath(int playerIndex);
  void InitCueItemdis();
  void SetCueItemDis(int playerIndex);
  void StartRound();
  void SetCameraFollow(int playerIndex, ArcheryMasterArrowEntity* entity);
  void SetCameraBack(int playerIndex);

  // The manager template's pieces and values.
  void SetTuning(const ArcheryMasterTuning& tuning);
  const ArcheryMasterTuning& tuning() const { return _tuning; }
  std::array<engine::Transform*, playerCount> _playerPoint{};
  std::array<ArcheryMasterCameraFollow*, playerCount> _playerCamera{};
  ArcheryMasterMap* _map = nullptr;

  // Set by the HUD form while it is open.
  ArcheryMasterView* archeryMasterView = nullptr;

  // Copied into an archer by InitPlayer, so a change made later waits for the next setup. The
  // health bar treats 100 as its full width.
  float _playerHp = 100;
  // Multiplies the drag length in world units, which the archer caps at 6.3, so 5 gives a dragged
  // shot a top speed of 31.5.
  float _speedFactor = 5;
  engine::Vector2 _normalDis{-20, 25};
  engine::Vector2 _normalheight{-4.5f, 5};
  engine::Vector2 _extraDis{-30, 35};
  engine::Vector2 _extraheight{-4.15f, 5};

  // Read-only views for the HUD, tests and tools.
  bool IsExtraDuel() const;
  float playerDistance() const { return _playerDistance; }
  float playerHeight() const { return _playerHeight; }
  bool isGameOver() const { return _isGameOver; }
  bool isPlayerwin() const { return isPlayerwin_; }
  int PlayerScore(int playerIndex) const;
  ArcheryMasterArrowEntity* GetArrow(int playerIndex) const;
  ArcheryMasterCameraFollow* GetCamera(int playerIndex) const;
  // Hands out a reference rather than a copy, so don't add or remove archers while walking through
  // it.
  const std::vector<std::pair<int, ArcheryMasterPlayerEntity*>>& playerEntities() const {
    return _playerEntityDic.entries();
  }
  int roundCount() const { return _roundCount; }

 private:
  void InitCreatePoint();
  void CreatePlayer();
  void SetUpField();
  void HideArrows();
  void OnGameOver();

  ArcheryMasterTuning _tuning;
  float _playerDistance = 0;
  float _playerHeight = 0;
  engine::GameObject* MainCamera = nullptr;
  engine::Vector2 _sceneGravity{0, -9.81f};  // given back at exit
  SeatEntities<ArcheryMasterPlayerEntity> _playerEntityDic;
  // An archer keeps just a plain pointer to its data and reads it again in ResetPlayer, so the
  // data has to outlive the showing.
  std::vector<std::shared_ptr<ArcheryMasterPlayerEntityData>> _archeryMasterPlayerEntityDatas;
  std::map<int, ArcheryMasterArrowEntity*> _playerArrowEntityDic;
  std::map<int, std::vector<ArcheryMasterPlayerPart>> _shootPlayerPartDic;
  std::map<int, int> _playerScoreDic;
  bool _isGameOver = false;
  bool isPlayerwin_ = false;
  int _roundCount = 0;
};

}  // namespace Vorn::Main

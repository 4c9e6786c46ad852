#pragma once
// The SpotItDifference match: an elimination game on a floor of 9 x 13 picture tiles. Each round
// shows one picture: most tiles show one version, a few target tiles the other, which the large
// picture over the middle area shows too. When the round clock runs out every figure not standing
// on a target tile falls, and of figures sharing a target tile only the one nearest its centre
// stays. Rounds go on until no human is left, one figure or none is left, or the difficulty's
// rounds are used up; the survivors win and the others rank by the round they fell in. The
// floor, the figures and the computer players reach the running manager through Instance().
#include <any>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/floor/SpotItDifference/SpotItDifferenceTuning.h"
#include "games/floor/common/XZGrid.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

class SpotItDifferenceMapEntity;
class SpotItDifferencePlayerEntity;
class SpotItDifferencePlayerEntityData;

class SpotItDifferenceManager : public GamingManager<SpotItDifferenceManager> {
 public:
  static constexpr const char* TAG = "SpotItDifference";
  static constexpr const char* spotItDifferenceMapPath =
      "Assets/GameMain/VResources/Modules/SpotItDifference/Templates/SpotItDifferenceMap.tpl";
  static constexpr const char* spotItDifferencePlayerPath =
      "Assets/GameMain/VResources/Modules/SpotItDifference/Templates/SpotItDifferencePlayer.tpl";
  // The floor: 9 columns and 13 rows of 0.8 units centred on the origin; the middle area (columns
  // 2 to 6, rows 5 to 7) is covered by the large picture and never holds a value.
  static constexpr int Width = 9;
  static constexpr int Height = 13;
  static constexpr float CellSize = 0.8f;
  static constexpr float OriginX = -3.6f;
  static constexpr float OriginZ = -5.2f;
  // The fall sequence after a round's end: the wrong tiles fall, then the fallen figures.
  static constexpr float blockFallDelay = 0.5f;
  static constexpr float blockFallTime = 1;
  static constexpr float playerFallDelay = 0.2f;
  static constexpr float playerFallTime = 0.5f;
  // A computer figure out within this many seconds after a human bumped it counts for the tasks.
  static constexpr float collisionCredit = 5;

  // The atlas of a package and the sprite of one version of a picture.
  static std::string AtlasName(int packageId);
  static std::string PictureSprite(int picId, int version);

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void ExitGame() override;
  void GameEnd(int winTeamIndex) override;
  void GameRestart() override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void OnGamePackageUpdateEvent() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  // From the floor and the figures.
  void OnPlayerLoaded(int playerIndex, SpotItDifferencePlayerEntity* playerEntity);
  void OnMapLoaded(SpotItDifferenceMapEntity* mapEntity) { _mapEntity = mapEntity; }
  // Whole seconds left in the round, rounded up.
  int CurrentRemainRoundTime() const;
  bool HasTouchedTargetPic() const { return _hasTouchedTargetPic; }
  // Whether the tile under `position` is a target tile of this round; appends it to `list` when
  // it is and is not there yet.
  bool IsTargetPic(engine::Vector3 position, std::vector<std::pair<int, int>>& list) const;
  // The nearest target tile's centre (the first on equal distance); zero without targets.
  engine::Vector3 GetAIAvailableTargetPosition(engine::Vector3 currentPos) const;
  // The outer corner of a tile up to five tiles away in x and in z (not limited to the floor).
  engine::Vector3 GetAIRandomTargetPosition(engine::Vector3 currentPos) const;
  // The package of a picture; 0 for a picture of no package.
  int GetCardPackageID(int cardId) const;
  static bool IsBlankGrid(int x, int y) { return x >= 2 && x <= 6 && y >= 5 && y <= 7; }
  engine::Vector3 TileCentre(int x, int y) const;

  // The game's tuning, given by the manager's template.
  const SpotItDifferenceTuning& tuning() const { return _tuning; }
  void SetTuning(const SpotItDifferenceTuning& tuning) { _tuning = tuning; }
  float playerMoveSpeedScale() const { return _tuning.playerMoveSpeedScale; }

  // The picture list of `count` rounds from the packages given (and the package table): the
  // pictures of the packages in order, shuffled by a generator seeded from the engine's, repeated
  // until every round has one; empty when the packages hold no picture.
  std::vector<int> CreateRandomPicList(const std::vector<int>& packages, size_t count) const;

  // Read-only views for the entities, tests and tools.
  SpotItDifferencePlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  const std::vector<std::pair<int, SpotItDifferencePlayerEntity*>>& players() const {
    return _playerEntityDic.entries();
  }
  const XZGrid* grid() const { return _grid.get(); }
  SpotItDifferenceMapEntity* mapEntity() const { return _mapEntity; }
  const std::vector<int>& picList() const { return _picList; }
  const std::vector<int>& roundTargets() const { return _roundTargets; }
  const std::vector<engine::Vector3>& targetPicPos() const { return _targetPicPos; }
  int curRoundIndex() const { return _curRoundIndex; }
  float curRoundTime() const { return _curRoundTime; }
  bool isSwitching() const { return _isSwitching; }
  bool falling() const { return _fallTime >= 0; }
  int targetPic() const { return _targetPic; }
  int midGridValue() const { return _targetPic; }
  int deathCount() const { return _deathCount; }
  int deathAIPlayerCount() const { return _deathAIPlayerCount; }
  int collisionAICount() const { return _collisionAICount; }
  int playerCount() const { return _playerCount; }
  const std::vector<std::vector<std::pair<int, int>>>& deathPlayerListInRound() const {
    return _deathPlayerListInRound;
  }
  engine::Vector3 StartPosition(int playerIndex) const;

 private:
  // The pictures of the selected packages, or of none: the match is refused.
  void LeaveWithoutPictures();
  void BuildCardPackageMap();
  void SelectRoundTargets(GameAIType level);
  void CreateOrUpdateGrid();
  void CreateMap();
  void CreatePlayer(const GamingData& gamingData);
  void StepRoundClock(float dt);
  void OnRoundClockEnd();
  void CheckResult();
  void Eliminate(SpotItDifferencePlayerEntity* figure, std::vector<std::pair<int, int>>& round);
  void StepFall(float dt);
  void CheckEnd();
  void ResetEnv();
  void StopFall();
  void HideMatch();

  SpotItDifferenceTuning _tuning;
  std::vector<int> _roundTargets;
  int _playerCount = 4;
  SeatEntities<SpotItDifferencePlayerEntity> _playerEntityDic;
  std::vector<std::shared_ptr<SpotItDifferencePlayerEntityData>> _spotItDifferencePlayerEntityDatas;
  std::vector<std::pair<int, std::vector<SpotItDifferencePlayerEntity*>>> _sameGridPlayer;
  std::vector<std::vector<std::pair<int, int>>> _deathPlayerListInRound;
  std::vector<engine::Vector3> _targetPicPos;
  SpotItDifferenceMapEntity* _mapEntity = nullptr;
  int _mapEntityId = 0;
  std::vector<int> _picList;
  int _curRoundIndex = 0;
  float _curRoundTime = 0;
  float _switchTime = 0;
  bool _isSwitching = false;
  int _targetPic = 0;
  int _deathCount = 0;
  std::unique_ptr<XZGrid> _grid;
  static constexpr std::array<std::pair<int, int>, 4> _playerGridPos{{{6, 5}, {2, 7}, {2, 5}, {6, 7}}};
  bool _hasTouchedTargetPic = false;
  std::array<float, 4> _playerDeathTime{};
  float _tempGameStartTime = 0;
  std::map<int, int> _cardIdToPackageIDDic;
  int _deathAIPlayerCount = 0;
  int _collisionAICount = 0;
  // Seconds into the fall sequence, -1 when none runs; whether the figures' part has run.
  float _fallTime = -1;
  bool _figuresFell = false;
};

}  // namespace Vorn::Main

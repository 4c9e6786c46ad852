#pragma once
// The MemoryMaze match: a race through a hidden maze of 11 x 15 cells drawn at random from the map
// file for every match. Runners start in the four corners; the floor shows its tiles during the
// countdown, then a mask covers them and breathes from time to time. A runner that leaves the
// tiles falls and is back in its corner 1 s later; the first in the diamond cell (5, 7) wins and
// the others rank by the steps they got nearer. The floor, the runners and the computer runners
// reach the running manager through Instance().
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/floor/MemoryMaze/MemoryMazeMapData.h"
#include "games/floor/MemoryMaze/MemoryMazeMaps.h"
#include "games/floor/MemoryMaze/MemoryMazeTuning.h"
#include "games/floor/common/XZGrid.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

class MemoryMazeMapEntity;
class MemoryMazePlayerEntity;
class MemoryMazePlayerEntityData;

class MemoryMazeManager : public GamingManager<MemoryMazeManager> {
 public:
  static constexpr const char* TAG = "MemoryMaze";
  static constexpr const char* mapPath = "Assets/GameMain/VResources/Modules/MemoryMaze/Templates/MemoryMazeMap.tpl";
  static constexpr const char* playerPath =
      "Assets/GameMain/VResources/Modules/MemoryMaze/Templates/MemoryMazePlayer.tpl";
  static constexpr const char* atlasName = "MemoryMaze";
  static constexpr const char* mapDataPath = "Assets/GameMain/VResources/Modules/MemoryMaze/Data/MapData.bytes";
  static constexpr int Rows = MemoryMazeMaps::Rows;
  static constexpr int Cols = MemoryMazeMaps::Cols;
  static constexpr float TileWidth = 1.58f;
  static constexpr float MapWidth = 6.4f;
  static constexpr float MapHeight = 9.8f;
  static constexpr int DiamondX = MemoryMazeMaps::DiamondX;
  static constexpr int DiamondY = MemoryMazeMaps::DiamondY;
  // Seconds of the mask's growth at the start of play and of one breath.
  static inline float MapBreathTime = 3;

  // Template values.
  std::string floorTilePrefab;            // asset path of one floor tile
  std::vector<uint8_t> mapDataAsset;      // the map file's bytes
  std::string mapDataName = mapDataPath;  // where they came from, for the log

  void InitGame(const std::any& userData) override;
  void ExitGame() override;
  void GameEnd(int winTeamIndex) override;
  void GameRestart() override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  // From the entities.
  void OnPlayerLoaded(int playerIndex, MemoryMazePlayerEntity* playerEntity);
  void OnMapLoaded(MemoryMazeMapEntity* mapEntity) { _mapEntity = mapEntity; }
  // Whether the runner stands on the floor: inside the grid's rectangle on a cell of value 1.
  bool IsValid(const MemoryMazePlayerEntity* entity) const;
  static bool IsValid(int x, int y) { return x >= 0 && x < Cols && y >= 0 && y < Rows; }

  // For the computer runners and the ranking.
  int ShortestPathLength(int x, int y, int targetX, int targetY) const;
  std::vector<engine::Vector3> GetShortestPath(engine::Vector3 position) const;
  engine::Vector3 GetAiRandomPosition(engine::Vector3 position) const;
  float aiDeterminedTime(GameAIType level) const;
  float aiDeterminedProbability(GameAIType level) const;

  // The game's tuning, given by the manager's template.
  const MemoryMazeTuning& tuning() const { return _tuning; }
  void SetTuning(const MemoryMazeTuning& tuning) { _tuning = tuning; }

  // Read-only views for the entities, tests and tools.
  MemoryMazePlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  const std::vector<std::pair<int, MemoryMazePlayerEntity*>>& players() const { return _playerEntityDic.entries(); }
  const XZGrid* grid() const { return _grid.get(); }
  MemoryMazeMapEntity* mapEntity() const { return _mapEntity; }
  const MemoryMazeMapData& mapData() const { return _mapData; }
  const MemoryMazeMapItemData& currentMapData() const { return _currentMapData; }
  int currentMapIndex() const { return _currentMapIndex; }
  int playerCount() const { return _playerCount; }
  float playerMoveSpeedScale() const { return _playerMoveSpeedScale; }
  MemoryMazePlayerEntity* winPlayerEntity() const { return _winPlayerEntity; }
  engine::Vector3 StartPosition(int playerIndex) const;

 private:
  // Reads the map file once; false when it holds no map the match can play.
  bool LoadMapData();
  // Leaves for the game list before anything of the match shows.
  void LeaveWithoutMaps();
  void CreateMap();
  void CreateOrUpdateGrid();
  void CreatePlayer(const GamingData& gamingData);
  void OnGameWin(MemoryMazePlayerEntity* winPlayer);
  void HideMatch();

  MemoryMazeTuning _tuning;
  int _playerCount = 4;
  SeatEntities<MemoryMazePlayerEntity> _playerEntityDic;
  std::vector<std::shared_ptr<MemoryMazePlayerEntityData>> _playerEntityDatas;
  float _playerMoveSpeedScale = 1;
  std::unique_ptr<XZGrid> _grid;
  MemoryMazeMapData _mapData;
  bool _mapDataRead = false;
  MemoryMazeMapItemData _currentMapData;
  int _currentMapIndex = -1;
  MemoryMazeMapEntity* _mapEntity = nullptr;
  int _mapEntityId = 0;
  MemoryMazePlayerEntity* _winPlayerEntity = nullptr;
};

}  // namespace Vorn::Main

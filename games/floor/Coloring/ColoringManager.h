#pragma once
// The Coloring match: every seat steers a painter over one floor for countDownTime seconds. A
// moving painter paints its seat's colour under its brush and claims the score grid's cells round
// the brush point; a cell belongs to the seat that claimed it last and a seat scores the cells it
// holds. Areas of 5 x 5 cells, owned by a seat holding more than half, guide the computer
// painters. The HUD ends the match when its clock runs out (CheckGameResult). The floor, the
// painters, the computer painters and the HUD reach the running manager through Instance().
#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/floor/Coloring/ColoringArea.h"
#include "games/floor/common/XZGrid.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

class ColoringMapEntity;
class ColoringPlayerEntity;
class ColoringPlayerEntityData;

class ColoringManager : public GamingManager<ColoringManager> {
 public:
  static constexpr const char* TAG = "Coloring";
  static constexpr int AreaCellCount = 5;
  static constexpr const char* coloringMapPath =
      "Assets/GameMain/VResources/Modules/Coloring/Templates/ColoringMap.tpl";
  static constexpr const char* coloringPlayerPath =
      "Assets/GameMain/VResources/Modules/Coloring/Templates/ColoringPlayer.tpl";
  // The score grid: 30 x 47 cells of 0.2 over the 6 x 9.4 canvas.
  static constexpr int gridWidth = 30;
  static constexpr int gridHeight = 47;
  static constexpr float gridCellSize = 0.2f;

  // Template values.
  std::vector<float> playerMoveSpeedScales;  // by difficulty: Easy, Medium, the others
  std::string canvasPrefab;                  // asset path of the canvas template
  int countDownTime = 60;
  float brushScale = 0.8f;
  std::vector<int> easyAiBehaviourRandomWeight;
  std::vector<int> mediumAiBehaviourRandomWeight;
  std::vector<int> hardAiBehaviourRandomWeight;

  ColoringManager();

  void InitGame(const std::any& userData) override;
  void ExitGame() override;
  void GameRestart() override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  // From the floor (each time it is shown) and the painters (each time one is shown).
  void OnMapLoaded(ColoringMapEntity* mapEntity);
  void OnPlayerLoaded(int playerIndex, ColoringPlayerEntity* playerEntity);

  // For the HUD: a seat's score, -1 beyond the seats; the end of play.
  int GetScore(int playIndex) const;
  void CheckGameResult();

  // For the computer painters.
  engine::Vector3 GetAIRandomTargetPosition(int playIndex) const;
  engine::Vector3 GetMaxAreaPlayerRandomPosition(int playerIndex) const;
  engine::Vector3 GetAINearestPosition(int playerIndex, engine::Vector3 currentPos) const;
  bool IsInPlayerColorArea(int playerIndex, engine::Vector3 currentPos) const;

  // Claims for seat `value` the cells whose centres lie closer than r to the centre of the cell
  // under the brush point.
  void SetDrawResult(engine::Vector3 brushPosition, float r, int value);
  // The seats in the order of the result: by score, highest first, equal scores in the order the
  // list sort of the game's platform leaves them (see the .cpp).
  static std::vector<std::pair<int, int>> SortByScore(const std::vector<int>& scores);

  // Read-only views for the HUD, tests and tools.
  ColoringPlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  const std::vector<std::pair<int, ColoringPlayerEntity*>>& players() const { return _playerEntityDic.entries(); }
  const XZGrid* grid() const { return _grid.get(); }
  ColoringMapEntity* map() const { return _map; }
  const std::vector<ColoringArea>& colorAreas() const { return _colorAreas; }
  const std::vector<int>& playerScores() const { return _playerScores; }
  const std::vector<engine::Vector3>& ColorPositions(int playerIndex) const;
  int playerCount() const { return _playerCount; }
  float playerMoveSpeedScale() const { return _playerMoveSpeedScale; }
  int winPlayerIndex() const { return _winPlayerIndex; }
  // The claim radius of the floor's canvas.
  float ClaimRadius() const;
  // The area of a cell; -1 without areas.
  int AreaIndexOf(int i, int j) const;

 private:
  void ResetScore();
  void CreateMap();
  void CreateOrUpdateGrid();
  void CreatePlayer(const GamingData& gamingData);
  void OnGridValueChanged(int i, int j, int oldValue, int newValue);
  bool IsHumanSeat(int playerIndex) const;

  int _playerCount = 4;
  SeatEntities<ColoringPlayerEntity> _playerEntityDic;
  std::vector<std::shared_ptr<ColoringPlayerEntityData>> _playerEntityDatas;
  std::unique_ptr<XZGrid> _grid;
  ColoringMapEntity* _map = nullptr;
  int _mapEntityId = 0;
  float _playerMoveSpeedScale = 1;
  std::vector<int> _playerScores;
  std::map<int, std::vector<engine::Vector3>> _playerColorPositionDict;
  // Beside each seat's list of centres, the grid cells they belong to, and for every cell its slot
  // in its holder's lists (-1: none), so a cell leaves its holder's list at once.
  std::array<std::vector<size_t>, 4> _playerColorCells;
  std::vector<int> _cellSlot;
  std::vector<ColoringArea> _colorAreas;
  int _areaRows = 0;  // areas along z
  int _winPlayerIndex = 0;
};

}  // namespace Vorn::Main

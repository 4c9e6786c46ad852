#pragma once
// The maze floor: one tile per cell under "TileContent" (shown where the cell is floor), the
// diamond on the centre cell and the mask over the maze. During the countdown the mask is away;
// from the start of play it grows over the floor in MapBreathTime, and after each wait of the
// intervals (the last repeating) it breathes: it shrinks to MaskMinScale and grows back, half the
// breath time each way, so the runners see the tiles only during a breath.
#include <any>
#include <string>
#include <vector>

#include "framework/Entity.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class MemoryMazeMapEntityData;

class MemoryMazeMapEntity : public Vorn::Entity {
 public:
  static constexpr const char* tileContentName = "TileContent";
  static constexpr const char* diamondName = "Diamond";
  static constexpr const char* maskName = "Mask";
  static constexpr float MaskMinScale = 0.18f;
  static constexpr float MaskMaxScale = 3.5f;

  enum class MaskState { Away, Growing, Waiting, Breathing };

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void ResetMap();

  // Read-only views for tests and tools.
  MaskState maskState() const { return _maskState; }
  float maskScale() const;
  int breathCount() const { return _breathCount; }
  float timeInterval() const { return _timeInterval; }
  const std::vector<engine::Transform*>& floorTiles() const { return _floorTiles; }
  engine::Transform* diamond() const { return _diamond; }
  // Whether the tile of cell (x, y) is shown.
  bool TileShown(int x, int y) const;

 private:
  void BuildTiles(const MemoryMazeMapEntityData& data);
  void ResetMask();
  float NextInterval();
  void SetMaskScale(float scale);
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);

  MemoryMazeMapEntityData* _entityData = nullptr;
  std::vector<engine::Transform*> _floorTiles;  // cell (x, y) at x * 15 + y
  engine::Transform* _tileParent = nullptr;
  engine::Transform* _diamond = nullptr;
  engine::Transform* _mask = nullptr;
  float BreathTime = 3;
  float _timeInterval = 0;
  int _intervalIndex = 0;
  MaskState _maskState = MaskState::Away;
  float _phaseTime = 0;  // seconds into the growth or the breath
  int _breathCount = 0;  // breaths begun since the last reset
};

}  // namespace Vorn::Main

#pragma once
// The floor of a Coloring match: it carries the paint canvas (built once from the canvas template
// under itself) and the seats' spawn points (the child "SpawnPoint" and its children, seat i at
// entry i). Each time it is shown it clears the canvas and hands itself to the manager, which builds
// or resets the score grid and shows the painters.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class PaintableCanvas;

class ColoringMapEntity : public Vorn::Entity {
 public:
  static constexpr const char* spawnPointName = "SpawnPoint";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;

  void ResetMap();
  // The world position of seat `playerIndex`'s spawn point; the floor's own position for a seat
  // without one.
  engine::Vector3 GetSpawnPosition(int playerIndex) const;

  PaintableCanvas* DrawCanvas() const { return _paintableCanvas; }
  engine::Vector2 CanvasSize() const;
  engine::Vector3 CanvasPosition() const;

 private:
  PaintableCanvas* _paintableCanvas = nullptr;
  std::vector<engine::Transform*> _spawnPoints;
};

}  // namespace Vorn::Main

#pragma once
// The picture floor: one sprite per tile under "Blocks" (tile (x, y) at child x * 13 + y, column
// by column) and "MidBlock", the large picture over the middle area; the round clock's texts under
// "Timer" and the dark "EndingBg" shown while the wrong tiles fall. Each tile shows its version of
// the round's picture from the picture's package atlas; the middle picture shows the targets'.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vorn::Main {

class XZGrid;

class SpotItDifferenceMapEntity : public Vorn::Entity {
 public:
  static constexpr const char* blocksName = "Blocks";
  static constexpr const char* midBlockName = "MidBlock";
  static constexpr const char* timerName = "Timer";
  static constexpr const char* endingBgName = "EndingBg";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void RenderBlock();
  void UpdateMap(int picId, int targetPic);
  void UpdateTimerText();
  // Shows the ending background and shrinks every tile that is not a target to nothing in `time`.
  void DisappearBlock(float time);

  // Read-only views for tests and tools.
  int picId() const { return _picId; }
  int targetPic() const { return _targetPic; }
  int roundTime() const { return _roundTime; }
  const std::vector<engine::SpriteRenderer*>& blocks() const { return _blocks; }
  engine::SpriteRenderer* midBlock() const { return _midBlock; }
  const std::vector<engine::TextMesh*>& timers() const { return _timers; }
  bool endingShown() const;
  // The local scale of tile (x, y)'s renderer along x.
  float BlockScale(int x, int y) const;

 private:
  void UpdateTimer();
  void SetBlockScales(float factor, bool targetsToo);

  const XZGrid* _grid = nullptr;
  int _picId = 0;
  int _targetPic = 0;
  std::vector<engine::SpriteRenderer*> _blocks;
  engine::SpriteRenderer* _midBlock = nullptr;
  engine::GameObject* _goEndingBg = nullptr;
  int _roundTime = 0;
  std::vector<engine::TextMesh*> _timers;
  engine::Vector3 _spriteSourceScale{1, 1, 1};
  float _disappearTime = 0;  // the length of the tiles' fall, 0 when none runs
  float _disappearLeft = 0;
};

}  // namespace Vorn::Main

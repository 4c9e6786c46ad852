#pragma once
// A soldier: marches straight along its heading at a constant speed and, once a second, counts for
// its side when it has left the field or passed the princess. It remembers the gate that made it,
// which may not split it again. Gates, bars, walls and the princess react to its trigger.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorn::Main {

class VovOridavudorSoldierEntity : public Vorn::Entity {
 public:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  bool IsSplitTigger(int splitEntityID) const;
  // The heading in degrees in [0, 360) (0 faces +z, 90 faces +x).
  float Yaw() const;
  // Turns the soldier to a yaw and takes its new forward direction as the heading.
  void SetYaw(float yaw);

  engine::Vector3 moveDir{0, 0, 0};
  float curSpeed = 0;
  int playerIndex = 0;
  bool isInit() const { return _isInit; }

 private:
  void CheckCount();

  bool _isInit = false;
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  std::vector<int> _tiggerSplitList;
  float _checkTime = 1;
  float _tempTime = 0;
};

}  // namespace Vorn::Main

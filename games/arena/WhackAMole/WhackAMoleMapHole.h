#pragma once
// One hole of the grid, with its two doors: a rat rises through the open doors.
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class WhackAMoleMapHole : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(WhackAMoleMapHole)
  static constexpr float doorTravel = 0.6f;  // world units each door slides aside
  static constexpr const char* pitName = "Pit";

  void Awake() override { Bind(); }
  // Finds the doors among the children (a copied hole binds its own) and draws the hole's
  // pictures.
  void Bind();
  // Slides door 0 towards world -x and door 1 towards +x, from where they are.
  void OpenDoor();
  // Both doors back in place.
  void CloseDoor();

  engine::Transform* Tf() const;
  bool hasRat() const { return _hasRat; }
  void SetHasRat(bool value) { _hasRat = value; }
  engine::Transform* door(int k) const { return _doors[k]; }

 private:
  engine::Transform* _doors[2] = {nullptr, nullptr};
  bool _hasRat = false;
};

}  // namespace Vorn::Main

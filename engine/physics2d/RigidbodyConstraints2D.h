#pragma once
// Axes on which a 2D body does not move or turn; a bit set.

namespace engine {

enum RigidbodyConstraints2D : int {
  RigidbodyConstraints2DNone = 0,
  FreezePositionX2D = 1 << 0,
  FreezePositionY2D = 1 << 1,
  FreezeRotation2D = 1 << 2,
  FreezePosition2D = FreezePositionX2D | FreezePositionY2D,
  FreezeAll2D = FreezePosition2D | FreezeRotation2D,
};

}  // namespace engine

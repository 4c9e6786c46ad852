#pragma once
// A sprite lying on the ground (the x-z plane) as the games' cameras above see it.
#include <string>

#include "engine/math/MathTypes.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

// A child of `parent` named `name`, at `local`, turned a quarter about x so its sprite lies flat
// with its top towards +z; the caller gives it its picture.
engine::SpriteRenderer* AddFlatSprite(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                      int order = 0, engine::Vector3 local = {0, 0, 0});

}  // namespace Vorn::Main

#pragma once
// Pieces of the arena games' templates: sprites lying on the ground (the camera looks straight
// down), a hero's figure and body, and the walls that keep the heroes on the field.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class ArenaTemplates {
 public:
  // A sprite of a module atlas lying on the ground under `parent`, drawn `size` world units large
  // at that sorting order (nothing drawn for an empty sprite name).
  static engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const std::string& name,
                                           const std::string& atlas, const std::string& sprite, engine::Vector2 size,
                                           int sortingOrder);
  // The hero's figure: a child "Skeleton" with the skins "hero1" to "hero4" and these animations
  // (name, seconds), drawn as the skin's sprite of `atlas`, `size` world units across.
  static engine::GameObject* AddFigure(engine::GameObject* hero, const std::string& atlas, float size,
                                       const std::vector<std::pair<std::string, float>>& animations, int sortingOrder);
  // A hero's body: a dynamic rigid body that neither falls nor tips over (it turns only as its
  // transform is turned) with a solid sphere, so walls stop it and heroes bump one another.
  static void AddHeroBody(engine::GameObject* hero, float radius);
  // Four solid walls round the field |x| <= halfWidth, |z| <= halfDepth (inner faces), drawn as
  // strips of `sprite` from `atlas`.
  static void AddWalls(engine::GameObject* parent, float halfWidth, float halfDepth, float thickness,
                       const std::string& atlas, const std::string& sprite);
};

}  // namespace Vorn::Main

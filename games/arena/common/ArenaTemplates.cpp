/*
 * Builds the scene pieces that arena game templates share, as children or components of objects
 * the caller owns. AddSprite is the base step: AddFigure uses it for the renderer under the
 * skeleton, and AddWalls for the strip drawn on each wall. AddHeroBody and AddWalls supply the two
 * halves of the physics, a moving sphere and fixed boxes that stop it. Nothing is stored between
 * calls, so calling one twice on the same parent adds a second set.
 */
#include "games/arena/common/ArenaTemplates.h"

#include <memory>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/RigidbodyConstraints.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "match/kit/FlatSprite.h"

namespace Vorn::Main {

engine::SpriteRenderer* ArenaTemplates::AddSprite(engine::GameObject* parent, const std::string& name,
                                                  const std::string& atlas, const std::string& sprite,
                                                  engine::Vector2 size, int sortingOrder) {
  // The renderer is made even when the sprite name is empty, so callers can rely on the child and
  // its sorting order and fill in the picture by other means.
  engine::SpriteRenderer* renderer = AddFlatSprite(parent->transform(), name, size, sortingOrder);
  if (!sprite.empty()) Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlas, sprite, false, "Modules");
  return renderer;
}

engine::GameObject* ArenaTemplates::AddFigure(engine::GameObject* hero, const std::string& atlas, float size,
                                              const std::vector<std::pair<std::string, float>>& animations,
                                              int sortingOrder) {
  // The empty sprite name leaves this renderer without a picture of its own; it is there to carry
  // the skeleton.
  engine::SpriteRenderer* body = AddSprite(hero, "Skeleton", atlas, "", {size, size}, sortingOrder);
  auto data = std::make_shared<engine::SkeletonData>();
  // Skin names count from 1 as the seats do, so seat 3 wears "hero3".
  for (int seat = 1; seat <= 4; ++seat) data->AddSkin("hero" + std::to_string(seat));
  for (const auto& [name, length] : animations) data->AddAnimation(name, length);
  auto* skeleton = body->gameObject()->AddComponent<engine::SkeletonAnimator>();
  skeleton->SetData(data);
  skeleton->SetSortingOrder(sortingOrder);
  return body->gameObject();
}

void ArenaTemplates::AddHeroBody(engine::GameObject* hero, float radius) {
  auto* body = hero->AddComponent<engine::Rigidbody>();
  // With gravity off and Y frozen the hero keeps its height without a floor collider, and pushes
  // move it in X and Z only.
  body->SetUseGravity(false);
  body->SetConstraints(engine::FreezeRotation | engine::FreezePositionY);
  // Pushes between heroes die away quickly instead of sliding them across the field.
  body->SetDrag(8);
  hero->AddComponent<engine::SphereCollider>()->SetRadius(radius);
}

void ArenaTemplates::AddWalls(engine::GameObject* parent, float halfWidth, float halfDepth, float thickness,
                              const std::string& atlas, const std::string& sprite) {
  engine::GameObject* walls = engine::GameObject::Create("Walls", parent->transform());
  struct Wall {
    const char* name;
    engine::Vector3 centre;
    engine::Vector3 size;
  };
  // Each centre lies half a thickness beyond the field edge, so the inner face falls exactly on
  // it. With w = 10, d = 6, t = 1 the north wall is centred at z = 6.5 and is 22 long, the west
  // wall at x = -10.5 and 12 long. The extra 2t on north and south closes the corners.
  const float t = thickness, w = halfWidth, d = halfDepth;
  const Wall sides[] = {{"North", {0, 0, d + t / 2}, {2 * (w + t), 1, t}},
                        {"South", {0, 0, -d - t / 2}, {2 * (w + t), 1, t}},
                        {"West", {-w - t / 2, 0, 0}, {t, 1, 2 * d}},
                        {"East", {w + t / 2, 0, 0}, {t, 1, 2 * d}}};
  for (const Wall& side : sides) {
    engine::GameObject* wall = engine::GameObject::Create(side.name, walls->transform());
    wall->transform()->SetLocalPosition(side.centre);
    wall->AddComponent<engine::BoxCollider>()->SetSize(side.size);
    // The sprite lies flat, so its height on screen is the wall's Z size, not its Y size.
    AddSprite(wall, "Sprite", atlas, sprite, {side.size.x, side.size.z}, 1);
  }
}

}  // namespace Vorn::Main

/*
 * Builds a child object with a sprite renderer laid flat, sized and sorted as the caller asks.
 */
#include "match/kit/FlatSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Vorn::Main {

engine::SpriteRenderer* AddFlatSprite(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                      int order, engine::Vector3 local) {
  engine::GameObject* child = engine::GameObject::Create(name, parent);
  child->transform()->SetLocalPosition(local);
  // The turn is relative to the parent, as is the position, so the sprite lies on the ground only
  // while the parent itself is not tilted.
  child->transform()->SetLocalEulerAngles({90, 0, 0});
  auto* renderer = child->AddComponent<engine::SpriteRenderer>();
  renderer->SetSize(size);
  renderer->sortingOrder = order;
  return renderer;
}

}  // namespace Vorn::Main

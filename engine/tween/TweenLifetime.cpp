/*
 * Turns an object's shared flag false a single time, whether OnDestroy or the destructor comes
 * first, and hands that flag to the tweens that ask for it.
 */
#include "engine/tween/TweenLifetime.h"

#include "engine/core/GameObject.h"

namespace engine {

TweenLifetime::TweenLifetime() : alive_(std::make_shared<bool>(true)) {}

TweenLifetime::~TweenLifetime() { Clear(); }

void TweenLifetime::OnDestroy() { Clear(); }

void TweenLifetime::Clear() {
  // A second call must not raise epoch_ again.
  if (!*alive_) return;
  *alive_ = false;
  ++epoch_;
}

std::shared_ptr<const bool> TweenLifetime::TokenOf(GameObject* object) {
  if (!object || object->IsDestroyed() || object->IsPendingDestroy()) return std::make_shared<const bool>(false);
  auto* life = object->GetComponent<TweenLifetime>();
  if (!life) life = object->AddComponent<TweenLifetime>();
  return life->token();
}

}  // namespace engine

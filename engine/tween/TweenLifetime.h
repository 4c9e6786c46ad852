#pragma once
// Marks the lifetime of an object for the tweens on it: a shared flag that turns false when the
// object (and with it this component) is destroyed. A tween holding the flag checks it before
// every step, so a tween never touches an object that is gone.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class TweenLifetime : public Component {
 public:
  TweenLifetime();
  ~TweenLifetime() override;
  void OnDestroy() override;
  // Left out of copies: a copied object gets its own flag when a tween first links to it.

  std::shared_ptr<const bool> token() const { return alive_; }

  // The flag of `object`, adding the component on first use; an object already destroyed or
  // about to be gets a flag that is already false.
  static std::shared_ptr<const bool> TokenOf(GameObject* object);

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace engine

#pragma once
// Marks the lifetime of an object for the tweens on it: a shared flag that turns false when the
// object (and with it this component) is destroyed. A tween holding the flag checks it before
// every step, so a tween never touches an object that is gone.
#include <cstdint>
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

  // Counts the flags turned false so far (from 1): while it stays the same, a flag found true
  // is still true.
  static uint64_t Epoch() { return epoch_; }

 private:
  void Clear();
  static inline uint64_t epoch_ = 1;  // flags change on the engine's thread only
  std::shared_ptr<bool> alive_;
};

}  // namespace engine

#pragma once
// The centre city's hold countdown: whole seconds left and a bar that shrinks with the fraction left.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class KingdomWarsCountDown : public engine::Behaviour {
 public:
  void Awake() override;
  // The text shows `time` truncated; the bar's x scale becomes its width at creation x `percent`.
  void UpdateTime(float time, float percent);
  void SetProgressColor(const engine::Color& color);

  engine::SpriteRenderer* _spriteProgress = nullptr;
  engine::TextMesh* _txtTime = nullptr;
  float _progressWidth = 1;
  engine::Transform* _transProgress = nullptr;
};

}  // namespace Vorn::Main

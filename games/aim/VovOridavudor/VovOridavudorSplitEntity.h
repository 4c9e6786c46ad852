#pragma once
// A gate: a coloured bar across one slot of a field row with its label "X<n>". A soldier that
// enters it and was not made by it is split into a fan of n (soldiers of either side), and the
// gate pulses.
#include <any>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class VovOridavudorSplitEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* spriteName = "vovoridavudor_men";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnTriggerEnter(engine::Collider* other) override;

  int splitIndex() const { return _splitIndex; }
  int playerIndex() const { return _playerIndex; }
  bool isTween() const { return _isTween; }
  engine::TextMesh* label() const { return _txtCount; }
  engine::SpriteRenderer* sprite() const { return _spriteRenderer; }

  const engine::Vector3 p1Rotate{90, 0, 0};
  const engine::Vector3 p2Rotate{90, 180, 0};

 private:
  int _splitIndex = 0;
  int _playerIndex = 0;
  engine::TextMesh* _txtCount = nullptr;
  engine::Transform* _transCount = nullptr;
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::Transform* _transSpriteRenderer = nullptr;
  bool _isTween = false;
  engine::Vector3 _spriteScale{1, 1, 1};
  engine::Vector3 _vector3Tween{1.2f, 1.2f, 1.2f};
};

}  // namespace Vorn::Main

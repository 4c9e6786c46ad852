#pragma once
// The princess on the centre line: in play she moves every 0.1 s to the balance of delivered
// soldiers, drives the manager's near, end and power tests, and takes the soldiers that touch her.
#include <any>

#include "engine/physics3d/ICollisionHandler.h"
#include "framework/Entity.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorn::Main {

class VovOridavudorPrincessEntity : public Vorn::Entity, public engine::ICollisionHandler {
 public:
  static constexpr const char* spriteName = "vovoridavudor_jues_1";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnTriggerEnter(engine::Collider* other) override;

  void SetPrincessID(int packageId);
  void OnPrincessUpdate();
  void ResetPrincess();

  bool isGame = false;
  engine::SpriteRenderer* sprite() const { return _spritePrincess; }

 private:
  float _updateTime = 0.1f;
  float _tempTime = 0;
  engine::SpriteRenderer* _spritePrincess = nullptr;
};

}  // namespace Vorn::Main

#pragma once
// An entity shown inside a form: on show it moves under the host form's rectangle, joins the UI
// layer and draws above the form (its canvases and particle renderers take the form's sorting
// order on top of their own); Despawn undoes that and hides it.
#include <any>
#include <vector>

#include "framework/Entity.h"

namespace engine {
class Canvas;
class ParticleSystemRenderer;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class UIEntityData;

class UIEntity : public Vorn::Entity {
 public:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  virtual void Despawn();

  UIEntityData* UIData = nullptr;
  int changeOrder = 0;
  std::vector<engine::ParticleSystemRenderer*> ParticleRenderers;
  std::vector<engine::Canvas*> Canvas;
  engine::RectTransform* rectTransform = nullptr;

 private:
  void AddOrder(int delta);
};

}  // namespace Vorn::Main

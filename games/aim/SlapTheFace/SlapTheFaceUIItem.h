#pragma once
// One seat's corner of the SlapTheFace HUD: the timing bar (its ranges coloured by kind), the
// pointer swinging along it, the pointer's shadow left by each slap, and the hit-point fill.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class SlapTheFaceUIItem : public engine::Behaviour {
 public:
  static constexpr float shadowTime = 0.3f;

  // The template's parts; the bar's half width is taken from the bar.
  void Bind(engine::Image* progress, engine::Image* hp, engine::RectTransform* point,
            engine::RectTransform* pointShadow);

  // The pointer at -1 (the bar's left end) to 1 (its right end).
  void SetPoint(float progress);
  void SetPlayerIndex(int playerIndex);
  void SetHPProgress(float progress);
  void ShowShadow();
  void HideShadow();
  void ResetUI();

  engine::Image* imgProgress() const { return _imgProgress; }
  engine::Image* imgHP() const { return _imgHP; }
  engine::RectTransform* point() const { return rectPoint; }
  engine::RectTransform* pointShadow() const { return rectPointShadow; }
  float progressWidth() const { return _progressWidth; }

 private:
  engine::Image* _imgProgress = nullptr;
  engine::Image* _imgHP = nullptr;
  engine::RectTransform* rectPoint = nullptr;
  engine::RectTransform* rectPointShadow = nullptr;
  float _progressWidth = 0;
  engine::Vector2 _shadowSize{1.5f, 1.5f};
  engine::TweenPtr _shadowTween;
};

}  // namespace Vorn::Main

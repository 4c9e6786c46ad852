#pragma once
// One car's HP bar: a dark background with a fill in the seat's colour whose width is the share
// of HP left (full width at full HP, measured when the bar is made).
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class BumperCarsHpItem : public engine::Behaviour {
 public:
  static constexpr const char* fillName = "Fill";

  void Awake() override;

  void SetColor(int playerIndex);
  // `hp` is the share of full HP; at 0 or less the bar hides.
  void SetHp(float hp);
  void Show(bool active);

  engine::RectTransform* rectTransform() const;
  engine::RectTransform* hpRect() const { return _hpRect; }
  engine::Image* hpImg() const { return _hpImg; }
  float startWidth() const { return _startWidth; }

 private:
  engine::RectTransform* _hpRect = nullptr;
  engine::Image* _hpImg = nullptr;
  float _startWidth = 0;
};

}  // namespace Vorn::Main

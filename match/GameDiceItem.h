#pragma once
// One player badge of the dice form: corner mark, circle and player icon in the player's colours,
// and a pop animation (circle grows and moves to the corner, the mark grows).
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class GameDiceItem : public engine::Behaviour {
 public:
  static constexpr const char* AngleName = "Angle";
  static constexpr const char* CirleName = "Cirle";
  static constexpr const char* PlayIconName = "PlayIcon";

  engine::RectTransform* rectTransform() const;
  void Show();
  void Hide();
  void SetColor(int playerIndex);
  void PlayAni();
  void ResetItem();

  engine::SequencePtr sequence;

 private:
  void Bind();

  engine::Image* _angleImg = nullptr;
  engine::Image* _cirleImg = nullptr;
  engine::Image* _playIconImg = nullptr;
  bool bound_ = false;
  static const engine::Color _playerIconColors[4];
};

}  // namespace Vorn::Main

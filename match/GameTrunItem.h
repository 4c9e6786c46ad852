#pragma once
// One player banner of the turn form: coloured in the player's colour, popped up from scale 0.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class GameTrunItem : public engine::Behaviour {
 public:
  void Show(bool value);
  // Starts the label's bend along its curve when the banner is visible.
  void SetWarpText();
  void SetColor(int index);
  void ResetItem();

  bool WarpStarted() const { return warpStarted_; }

 private:
  void Bind();

  engine::Image* _img = nullptr;
  engine::Text* _text = nullptr;
  engine::TweenPtr _tween;
  bool bound_ = false;
  bool warpStarted_ = false;
};

}  // namespace Vorn::Main

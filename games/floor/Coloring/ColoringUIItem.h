#pragma once
// One seat's score badge on the Coloring HUD: a background in the seat's colour and the number of
// cells the seat holds.
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorn::Main {

class ColoringUIItem : public engine::Behaviour {
 public:
  void Awake() override;

  void SetScore(int score);
  void SetBgColor(int playerIndex);
  void ResetItem() { SetScore(0); }

  engine::Text* _scoreTxt = nullptr;
  engine::Image* _scoreBg = nullptr;
  engine::RectTransform* cacheRectTransform = nullptr;

 private:
  int _shown = -1;
};

}  // namespace Vorn::Main

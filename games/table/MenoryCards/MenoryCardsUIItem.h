#pragma once
// One seat's badge on the score form: its pairs on a background in the seat's colour.
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorn::Main {

class MenoryCardsUIItem : public engine::Behaviour {
 public:
  void Awake() override;
  void ResetItem() { SetScore(0); }
  void SetBgColor(int playerIndex);
  void SetScore(int score);
  engine::RectTransform* RectTransform() const;

  engine::Text* _scoreText = nullptr;
  engine::Image* _scoreBg = nullptr;
};

}  // namespace Vorn::Main

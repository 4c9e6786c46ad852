#pragma once
// A player's score badge: the number and a background in the player's colour.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorn::Main {

class CommonScoreItem : public engine::Behaviour {
 public:
  void Awake() override;
  void SetScore(int score);
  void SetBgColor(int playerIndex);
  void ResetItem();

  engine::RectTransform* cacheRectTransform = nullptr;
  engine::Text* scoreText() const { return _scoreTxt; }
  engine::Image* background() const { return _scoreBg; }

 private:
  engine::Text* _scoreTxt = nullptr;
  engine::Image* _scoreBg = nullptr;
};

}  // namespace Vorn::Main

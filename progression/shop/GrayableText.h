#pragma once
// Greys the label on its object (colour and font material) while its button is disabled, and
// gives it back the ones it had when made.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace Vorn::Main {

class GrayableText : public engine::Behaviour {
 public:
  engine::Color grayColor{0.55f, 0.55f, 0.55f, 1};
  engine::Material* grayTextFont = nullptr;

  void Awake() override;
  void SetGrayable(bool active);

 private:
  void Remember();

  engine::Text* _text = nullptr;
  engine::Material* _sourceTextFontAsset = nullptr;
  engine::Color _sourceColor = engine::Color::White();
  bool remembered_ = false;
};

}  // namespace Vorn::Main

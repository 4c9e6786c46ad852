#pragma once
// The resource-download progress form: a slider and a description line.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Vorn::Main {

class UpdateResourceForm : public engine::Behaviour {
 public:
  engine::Text* m_DescriptionText = nullptr;
  engine::Slider* m_ProgressSlider = nullptr;

  // Shows the text and the slider the first time, then sets both.
  void SetProgress(float progress, const std::string& description);
};

}  // namespace Vorn::Main

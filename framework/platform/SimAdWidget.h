#pragma once
// Placeholder parts of the simulated ad objects: a label ("Node/Text") and a close button
// ("Node/CloseButton") that runs its click handler when pressed.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Vorn {

class SimAdWidget : public engine::Component {
 public:
  std::string text;
  std::function<void()> onClick;
  void Click() {
    if (onClick) onClick();
  }
};

}  // namespace Vorn

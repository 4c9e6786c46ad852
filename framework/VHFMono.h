#pragma once
// Behaviour naming a hot-fix script; the program contains no hot-fix mechanism.
#include <string>

#include "engine/core/Behaviour.h"

namespace Vorn {

class VHFMono : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(VHFMono)
  std::string m_HotfixScriptName;
  std::string hotfixScriptFullName;
};

}  // namespace Vorn

#pragma once
// Name holder for a hot-fix mechanism the program does not contain; nothing creates it.
#include "engine/app/FrameworkComponent.h"

namespace Vorn {

class HotfixComponentBase : public engine::FrameworkComponent {};

}  // namespace Vorn

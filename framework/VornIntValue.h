#pragma once
#include "framework/VornValue.h"

namespace Vorn {

// Declares no field: decoding a response into it gives an empty object.
class VornIntValue : public VornValue {};

}  // namespace Vorn

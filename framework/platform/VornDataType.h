#pragma once
// The declared type of a remote configuration value.

namespace Vorn {

enum class VornDataType : int { Int = 1, Long = 2, Double = 3, Bool = 4, Json = 5, String = 6 };

}  // namespace Vorn

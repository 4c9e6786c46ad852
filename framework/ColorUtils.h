#pragma once
#include <string>

#include "engine/math/Color.h"

namespace Vorn {

class ColorUtils {
 public:
  static constexpr engine::Color defaultColor{1, 1, 1, 1};
  // "#RRGGBB", "#RRGGBBAA" (and the forms the engine's parser takes); (0, 0, 0, 0) when it does not parse.
  static engine::Color TryParseHtmlString(const std::string& colorStr);
};

}  // namespace Vorn

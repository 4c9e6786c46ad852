/*
 * Parses colour text, giving transparent black when the engine's parser rejects it.
 */
#include "framework/ColorUtils.h"

namespace Vorn {

engine::Color ColorUtils::TryParseHtmlString(const std::string& colorStr) {
  if (auto c = engine::Color::FromHex(colorStr)) return *c;
  return engine::Color(0, 0, 0, 0);
}

}  // namespace Vorn

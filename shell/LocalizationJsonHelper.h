#pragma once
// Reads JSON dictionary files that hold every language at once: an array of objects, each naming
// its language in "Language" and giving key -> text members. Only the current language's strings
// are added; a key the dictionary holds already ends the parse with failure.
#include <any>
#include <string>

#include "engine/app/Language.h"

namespace engine {
class LocalizationComponent;
}

namespace Vorn::Main {

class LocalizationJsonHelper {
 public:
  // The text that a nested object or array value becomes.
  static constexpr const char* NestedValueText = "[JSON value]";

  static bool ParseData(engine::LocalizationComponent& localizationManager, const std::string& dictionaryString,
                        const std::any& userData);
  // The device language as a language value: Chinese is ChineseSimplified, Portuguese is
  // PortuguesePortugal, "Unknown" or an empty name is Unspecified, a name without a value is English.
  static engine::Language SystemLanguage(const std::string& deviceLanguage);
  // Installs ParseData as the component's dictionary parser.
  static void Install(engine::LocalizationComponent& localizationManager);
};

}  // namespace Vorn::Main

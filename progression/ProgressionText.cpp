/*
 * Hands a key to the localisation component, or returns the key unchanged when there is none; the
 * overload with a value builds on the plain lookup.
 */
#include "progression/ProgressionText.h"

#include "engine/app/LocalizationComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornString.h"

namespace Vorn::Main {

std::string ProgressionText::Get(const std::string& key) {
  return GameEntryBase::Localization ? GameEntryBase::Localization->GetString(key) : key;
}

std::string ProgressionText::Get(const std::string& key, std::optional<int> value) {
  std::string text = Get(key);
  return value ? VornString::Format(text, *value) : text;
}

}  // namespace Vorn::Main

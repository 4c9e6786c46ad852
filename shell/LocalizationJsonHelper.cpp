#include "shell/LocalizationJsonHelper.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/LocalizationComponent.h"
#include "engine/core/Log.h"

namespace Vorn::Main {

namespace {

using Json = nlohmann::ordered_json;

std::string ValueText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return value.dump();
    case Json::value_t::object:
    case Json::value_t::array: return LocalizationJsonHelper::NestedValueText;
    default: return "";
  }
}

}  // namespace

bool LocalizationJsonHelper::ParseData(engine::LocalizationComponent& localizationManager,
                                       const std::string& dictionaryString, const std::any&) {
  try {
    const std::string currentLanguage = engine::LanguageName(localizationManager.language());
    Json document = Json::parse(dictionaryString, nullptr, true);
    if (document.is_null()) return true;
    if (!document.is_array()) throw std::runtime_error("The dictionary is not an array of objects.");
    for (const Json& element : document) {
      if (!element.is_object()) throw std::runtime_error("A dictionary element is not an object.");
      auto language = element.find("Language");
      if (language == element.end()) throw std::runtime_error("A dictionary element has no 'Language'.");
      if (ValueText(*language) != currentLanguage) continue;
      for (auto it = element.begin(); it != element.end(); ++it) {
        if (it.key() == "Language") continue;
        if (it.key().empty()) throw std::runtime_error("A dictionary key is empty.");
        if (!localizationManager.AddRawString(it.key(), ValueText(it.value()))) {
          engine::Log::Warning("Can not add raw string with key '" + it.key() + "' which may be invalid or duplicate.");
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("Can not parse dictionary data with exception '") + ex.what() + "'.");
    return false;
  }
}

engine::Language LocalizationJsonHelper::SystemLanguage(const std::string& deviceLanguage) {
  if (deviceLanguage == "Chinese") return engine::Language::ChineseSimplified;
  if (deviceLanguage == "Portuguese") return engine::Language::PortuguesePortugal;
  if (deviceLanguage.empty() || deviceLanguage == "Unknown") return engine::Language::Unspecified;
  return engine::ParseLanguage(deviceLanguage).value_or(engine::Language::English);
}

void LocalizationJsonHelper::Install(engine::LocalizationComponent& localizationManager) {
  localizationManager.SetDictionaryParser(ParseData);
}

}  // namespace Vorn::Main

#include "shell/LocalizationJsonHelper.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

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
  // A text with nothing in it (empty, or only white space) holds no strings: nothing to add.
  if (dictionaryString.find_first_not_of(" \t\r\n") == std::string::npos) return true;
  try {
    const std::string currentLanguage = engine::LanguageName(localizationManager.language());
    // Each element's members in document order, repeated keys included (the document itself
    // keeps only one of them), so that a key given twice in one object is refused like any other
    // key the dictionary holds already. The document keeps no member but "Language": storing
    // each member in the ordered type would check it against all earlier ones, which makes a
    // dictionary of many keys quadratic to read.
    std::vector<std::vector<std::pair<std::string, Json>>> members;
    std::optional<std::string> key;
    auto collect = [&](int depth, Json::parse_event_t event, Json& parsed) {
      using E = Json::parse_event_t;
      if (depth == 1 && (event == E::object_start || event == E::array_start || event == E::value)) {
        members.emplace_back();
      } else if (event == E::key) {
        if (depth != 2) return false;
        key = parsed.get<std::string>();
        return *key == "Language";
      } else if (depth == 2 && key && event == E::value) {
        members.back().emplace_back(std::move(*key), parsed);
        key.reset();
      } else if (depth == 2 && key && (event == E::object_start || event == E::array_start)) {
        // A nested value reads as NestedValueText whatever it holds.
        members.back().emplace_back(std::move(*key), event == E::object_start ? Json::object() : Json::array());
        key.reset();
      }
      return true;
    };
    Json document = Json::parse(dictionaryString, collect, true);
    if (document.is_null()) return true;
    if (!document.is_array()) throw std::runtime_error("The dictionary is not an array of objects.");
    for (size_t i = 0; i < document.size(); ++i) {
      const Json& element = document[i];
      if (!element.is_object()) throw std::runtime_error("A dictionary element is not an object.");
      auto language = element.find("Language");
      if (language == element.end()) throw std::runtime_error("A dictionary element has no 'Language'.");
      if (ValueText(*language) != currentLanguage) continue;
      for (const auto& [name, value] : members.at(i)) {
        if (name == "Language") continue;
        if (name.empty()) throw std::runtime_error("A dictionary key is empty.");
        if (!localizationManager.AddRawString(name, ValueText(value))) {
          engine::Log::Warning("Can not add raw string with key '" + name + "' which may be invalid or duplicate.");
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

#pragma once
// The framework's JSON facility served by the object mapper. Reading by runtime type is refused.
#include <memory>
#include <string>

#include "framework/VornDebug.h"
#include "framework/VornJson.h"

namespace Vorn {

class MapperJsonHelper {
 public:
  template <VornJsonModel T> static std::string ToJson(const T& obj) {
    return VornJson::ToJson(obj, VornJsonMode::ObjectMapper);
  }
  // nullptr when the text is not a JSON object.
  template <VornJsonModel T> static std::unique_ptr<T> ToObject(const std::string& json) {
    auto obj = std::make_unique<T>();
    if (!VornJson::FromJson(json, *obj, VornJsonMode::ObjectMapper)) return nullptr;
    return obj;
  }
  // Not supported: logs the refusal and returns false.
  static bool ToObject(const std::string& objectType, const std::string& json) {
    (void)objectType;
    (void)json;
    VornDebug::Error("Not supported: ToObject(Type objectType, string json)");
    return false;
  }
};

}  // namespace Vorn

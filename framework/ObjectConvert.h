#pragma once
#include <any>
#include <optional>
#include <string>

#include "framework/VornString.h"

namespace Vorn {

class ObjectConvert {
 public:
  // `defaultValue` for no object, else the object's own text (even when that text is empty).
  static std::string toString(const std::any& obj, const std::string& defaultValue);
  static std::string toString(const std::string* obj, const std::string& defaultValue) {
    return obj == nullptr ? defaultValue : *obj;
  }
  template <class T> static std::string toString(const std::optional<T>& obj, const std::string& defaultValue) {
    return obj ? VornString::Arg(*obj).ToString() : defaultValue;
  }
};

}  // namespace Vorn

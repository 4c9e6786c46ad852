/*
 * Turns a boxed value into text by trying a fixed list of types in turn.
 */
#include "framework/ObjectConvert.h"

#include <cstdint>

namespace Vorn {

std::string ObjectConvert::toString(const std::any& obj, const std::string& defaultValue) {
  if (!obj.has_value()) return defaultValue;
  if (auto* s = std::any_cast<std::string>(&obj)) return *s;
  // A null C string counts as no object.
  if (auto* c = std::any_cast<const char*>(&obj)) return *c ? std::string(*c) : defaultValue;
  // any_cast matches the exact stored type without conversion, so each number type needs its own
  // line; a short, for example, falls through to the end.
  if (auto* i = std::any_cast<int>(&obj)) return VornString::Arg(*i).ToString();
  if (auto* l = std::any_cast<long>(&obj)) return VornString::Arg(*l).ToString();
  if (auto* ll = std::any_cast<long long>(&obj)) return VornString::Arg(*ll).ToString();
  if (auto* u = std::any_cast<unsigned>(&obj)) return VornString::Arg(*u).ToString();
  if (auto* f = std::any_cast<float>(&obj)) return VornString::Arg(*f).ToString();
  if (auto* d = std::any_cast<double>(&obj)) return VornString::Arg(*d).ToString();
  if (auto* b = std::any_cast<bool>(&obj)) return VornString::Arg(*b).ToString();
  // The type's name, not its value.
  return obj.type().name();
}

}  // namespace Vorn

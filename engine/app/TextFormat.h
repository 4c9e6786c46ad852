#pragma once
// Composite formatting of "{0}"-style texts: "{n}" is argument n, "{n:Dk}" an integer argument
// padded with zeros to k digits, "{n:Fk}" a number with k decimals; "{{" and "}}" are literal
// braces. Arguments are turned into text first (flags as "True"/"False").
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace engine {

class TextFormat {
 public:
  // On a malformed format or a missing argument, `ok` is set false and the format is returned.
  static std::string Format(const std::string& format, const std::vector<std::string>& args, bool* ok = nullptr);

  template <class... A> static std::string FormatArgs(const std::string& format, const A&... args) {
    return Format(format, std::vector<std::string>{ToText(args)...});
  }

  template <class T> static std::string ToText(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      return v ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return fmt::format("{}", v);
    } else if constexpr (std::is_enum_v<T>) {
      return fmt::format("{}", static_cast<std::underlying_type_t<T>>(v));
    } else {
      return std::string(v);
    }
  }
};

}  // namespace engine

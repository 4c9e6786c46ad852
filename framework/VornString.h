#pragma once
// Composite text formatting ("{0}", "{1:D2}", "{0,-6:F1}") and stack-trace parsing.
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Vorn {

class VornString {
 public:
  // One argument of a composite format: null, a flag, a number or a text.
  struct Arg {
    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string> value;
    Arg() = default;
    Arg(std::nullptr_t) {}
    Arg(bool v) : value(v) {}
    Arg(char v) : value(std::string(1, v)) {}
    Arg(int v) : value(int64_t(v)) {}
    Arg(long v) : value(int64_t(v)) {}
    Arg(long long v) : value(int64_t(v)) {}
    Arg(short v) : value(int64_t(v)) {}
    Arg(unsigned v) : value(uint64_t(v)) {}
    Arg(unsigned long v) : value(uint64_t(v)) {}
    Arg(unsigned long long v) : value(uint64_t(v)) {}
    Arg(unsigned short v) : value(uint64_t(v)) {}
    Arg(float v) : value(v) {}
    Arg(double v) : value(v) {}
    Arg(const char* v) {
      if (v) value = std::string(v);
    }
    Arg(std::string v) : value(std::move(v)) {}
    Arg(std::string_view v) : value(std::string(v)) {}
    Arg(const std::optional<std::string>& v) {
      if (v) value = *v;
    }
    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    // The argument's own text form: "" for null, "True"/"False", shortest round-trip numbers.
    std::string ToString() const;
  };

  // Fills the placeholders of `format`. A malformed format (unbalanced brace, index without
  // argument) is returned unchanged rather than raising.
  static std::string Format(const std::string& format, const std::vector<Arg>& args);
  template <class... A>
  requires(sizeof...(A) > 0 && (!std::is_same_v<std::decay_t<A>, std::vector<Arg>> && ...)) static std::string
      Format(const std::string& format, A&&... args) {
    return Format(format, std::vector<Arg>{Arg(std::forward<A>(args))...});
  }
  // Checks the format and fills it; false (and `out` untouched) when it is malformed.
  static bool TryFormat(const std::string& format, const std::vector<Arg>& args, std::string& out);

  // Text before the first ':' and the rest, both trimmed; ("Exception", message) when there is no ':'.
  static std::pair<std::string, std::string> GetMessageParts(const std::string& message);

  // One parsed frame: "class", "method", "file", "line" in that order.
  using Frame = std::vector<std::pair<std::string, std::string>>;
  static std::vector<Frame> ParseStackTraceString(const std::string& stackTraceString);
  static std::optional<Frame> ParseFrameString(const std::regex& regex, bool withFileInfo,
                                               const std::string& frameString);

  static const std::string RuntimeFilenameUnknownString;
  static const std::regex& FrameRegexWithoutFileInfo();
  static const std::regex& FrameRegexWithFileInfo();
};

}  // namespace Vorn

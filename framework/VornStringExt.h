/*
 * Emptiness tests that treat a null pointer or an unset optional like an empty text, checking for
 * absence before the content is read, plus a white-space remover.
 */
#pragma once
#include <optional>
#include <string>

namespace Vorn {

class VornStringExt {
 public:
  static bool IsNullOrEmpty(const std::string* target) { return target == nullptr || target->empty(); }
  static bool IsNullOrEmpty(const std::optional<std::string>& target) { return !target || target->empty(); }
  static bool IsNullOrEmpty(const std::string& target) { return target.empty(); }
  static bool IsNullOrEmpty(const char* target) { return target == nullptr || target[0] == '\0'; }
  static std::string RemoveWhitespace(const std::string& target);
};

}  // namespace Vorn

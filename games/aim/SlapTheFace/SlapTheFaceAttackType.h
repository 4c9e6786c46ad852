#pragma once
// The kinds of the bar's ranges; Green is the critical slap.
#include <optional>
#include <string>

namespace Vorn::Main {

enum class SlapTheFaceAttackType { Red = 0, Orange = 1, Yellow = 2, Green = 3 };

inline constexpr int kSlapTheFaceAttackTypeCount = 4;
inline constexpr const char* kSlapTheFaceAttackTypeNames[kSlapTheFaceAttackTypeCount] = {"Red", "Orange", "Yellow",
                                                                                         "Green"};

// The kind of that name ("Red" ... "Green"); none for any other text.
inline std::optional<SlapTheFaceAttackType> ParseSlapTheFaceAttackType(const std::string& name) {
  for (int i = 0; i < kSlapTheFaceAttackTypeCount; ++i) {
    if (name == kSlapTheFaceAttackTypeNames[i]) return static_cast<SlapTheFaceAttackType>(i);
  }
  return std::nullopt;
}

}  // namespace Vorn::Main

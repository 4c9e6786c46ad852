#pragma once
// How swollen a face is, by its hit points; each state has its own pointer speed.
#include <optional>
#include <string>

namespace Vorn::Main {

enum class SlapTheFacePlayerStateType {
  Healthy = 0,
  SlightlySwollen = 1,
  VerySwollen = 2,
  Disfigured = 3,
  NearFainting = 4,
  Dead = 5,
};

inline constexpr int kSlapTheFacePlayerStateCount = 6;
inline constexpr const char* kSlapTheFacePlayerStateNames[kSlapTheFacePlayerStateCount] = {
    "Healthy", "SlightlySwollen", "VerySwollen", "Disfigured", "NearFainting", "Dead"};

// The state of that name ("Healthy" ... "Dead"); none for any other text.
inline std::optional<SlapTheFacePlayerStateType> ParseSlapTheFacePlayerStateType(const std::string& name) {
  for (int i = 0; i < kSlapTheFacePlayerStateCount; ++i) {
    if (name == kSlapTheFacePlayerStateNames[i]) return static_cast<SlapTheFacePlayerStateType>(i);
  }
  return std::nullopt;
}

}  // namespace Vorn::Main

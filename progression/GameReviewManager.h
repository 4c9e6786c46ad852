#pragma once
// When to ask for a store rating: not yet rated, fewer than two declines, and the last decline
// more than a day ago. The answers live in "IsReview", "ConfirmTimes" and "LastConfirmTime".
#include <cstdint>
#include <string>

namespace Vorn::Main {

class GameReviewManager {
 public:
  static constexpr const char* IsReviewKey = "IsReview";
  static constexpr const char* ConfirmTimesKey = "ConfirmTimes";
  static constexpr const char* LastConfirmTimeKey = "LastConfirmTime";

  // Never set: the check runs at every quit.
  static inline bool _hasCheck = false;

  static bool ShouldOpen();
  static void CheckOpenReviewView();
  // true: rated; false: declined now.
  static void ReciewViewHandle(bool value);

  // Local date and time as "yyyy-MM-dd HH:mm:ss"; parsing gives local milliseconds since 1970
  // (the earliest value for text that does not parse).
  static std::string FormatLocal(int64_t utcMs);
  static int64_t ParseLocal(const std::string& text);
};

}  // namespace Vorn::Main

#pragma once
// Invites the player once per run to update when the remote configuration names a newer version
// ("Latestersion", "UpdateAddress").
#include <string>

namespace Vorn::Main {

class MatchServices;

class GameUpdateManager {
 public:
  static inline bool _hasCheck = false;

  static void CheckGameUpdate(const MatchServices& match);
  // Whether remote ("major.minor.patch") is newer than local, comparing parts as numbers and
  // equality as text; anything malformed is not newer.
  static bool IsNewer(const std::string& local, const std::string& remote);
};

}  // namespace Vorn::Main

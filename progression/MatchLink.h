#pragma once
// What the progression forms ask of the match flow and the platform component. The program's
// entry wires each to the game selection, the match component and the platform component; an
// unwired entry answers as "nothing there" (no game starts, nothing unlocked, no remote config).
#include <functional>
#include <string>

namespace Vorn::Main {

class MatchLink {
 public:
  // GamingComponent.GameStartType.
  static inline std::function<void(int gameStartType)> SetGameStartType;
  // GameSelectManager.QuickGameStart.
  static inline std::function<void()> QuickGameStart;
  // GamingComponent.GoToGame(gameID, playerCountType, aiType).
  static inline std::function<void(int gameID, int playerCountType, int aiType)> GoToGame;
  // GameSelectManager.GetExtraLevelIsUnlock / UnlockExtralLevel / GetFavoriteGame.
  static inline std::function<bool(int gameID)> GetExtraLevelIsUnlock;
  static inline std::function<bool(int gameID)> UnlockExtralLevel;
  static inline std::function<int()> GetFavoriteGame;
  static constexpr int UnlockExtraPrice = 2000;

  // PlatformComponent.IsCloudRemoteConfigInit and the remote-config event's id.
  static inline std::function<bool()> IsCloudRemoteConfigInit;
  static inline int CloudRemoteConfigEventId = 0;
  // Opens an address with the system's URL handler.
  static inline std::function<void(const std::string& url)> OpenURL;

  static void Clear() {
    SetGameStartType = nullptr;
    QuickGameStart = nullptr;
    GoToGame = nullptr;
    GetExtraLevelIsUnlock = nullptr;
    UnlockExtralLevel = nullptr;
    GetFavoriteGame = nullptr;
    IsCloudRemoteConfigInit = nullptr;
    CloudRemoteConfigEventId = 0;
    OpenURL = nullptr;
  }
};

}  // namespace Vorn::Main

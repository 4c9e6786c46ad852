#pragma once
// What the match layer's forms (menus, controllers, the game list's unlock) and the games' own
// views reach outside the match flow: sounds, ads, the gold wallet, the localisation dictionary,
// the package and review components and the analytics calls that the match layer's analytics
// interface does not carry. It sits at match/'s root, below the menus, so every folder of match/
// may use it. The entry component plugs the real services in; the defaults do nothing (no gold,
// keys as their own text), so tests plug in what they check.
#include <functional>
#include <string>

namespace Vorn::Main {

class MenuServices {
 public:
  static constexpr int SoundAttach = 1;
  static constexpr int SoundClick = 2;
  static constexpr int SoundWin = 6;
  static constexpr int AT_Banner_Bottom = 2;
  static constexpr int AT_Interstitial = 3;
  static constexpr int CALL_SUCCESS = 1;

  // Result of an ad request: its type and status.
  struct AdResult {
    int mType = 0;
    int mStatus = 0;
  };
  using AdCallback = std::function<void(const AdResult&)>;

  static inline std::function<void(int soundId)> PlaySoundHook;
  static inline std::function<void(const std::string& placeId, int type, AdCallback callback)> ShowConfigAdHook;
  static inline std::function<void(int type, const std::string& placeId)> CloseConfigAdHook;
  static inline std::function<long()> GetGoldHook;
  // Takes the amount from the gold wallet.
  static inline std::function<void(long amount)> CostGoldHook;
  static inline std::function<std::string(const std::string& key)> GetTextHook;
  static inline std::function<bool(int gameID)> HasPackageHook;
  static inline std::function<void()> CheckOpenReviewViewHook;
  static inline std::function<void(bool)> SetIsGotoRewardHook;
  // Analytics, as name and values joined by spaces (the adapter splits them back).
  static inline std::function<void(const std::string& line)> AnalyticsHook;

  static void PlaySound(int soundId);
  static void ShowConfigAd(const std::string& placeId, int type, AdCallback callback = nullptr);
  static void CloseConfigAd(int type, const std::string& placeId);
  static long GetGold();
  static void CostGold(long amount);
  // The dictionary text of a key; the key itself when no dictionary is plugged in.
  static std::string GetText(const std::string& key);
  static bool HasPackage(int gameID);
  static void CheckOpenReviewView();
  static void SetIsGotoReward(bool value);
  static void Analytics(const std::string& line);

  static void Reset();
};

}  // namespace Vorn::Main

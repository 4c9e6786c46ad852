/*
 * Gathers fixed text as compile-time constants in two nested groups that hold no state and need no
 * instance. One group has prefixes, namespace names and path parts; the other has the method
 * names. Under C++17 a static constexpr member needs no separate definition, so several source
 * files can include the header.
 */
#pragma once
// Standard names and the names of the native layer's custom methods.
namespace Vorn {

class VornConstant {
 public:
  // Path parts carry no slash, so code that joins them must supply the separator.
  struct Standard {
    static constexpr const char* NameSpace = "Vorn.Main";
    static constexpr const char* FilePrefix = "Vorn";
    static constexpr const char* HFFilePrefix = "HF";
    static constexpr const char* HFNameSpace = "Vorn.Hotfix";
    static constexpr const char* PATH_UI = "UI";
    static constexpr const char* PATH_Modules = "Modules";
  };

  // The quoted text is what a receiver would match, so editing it changes the call, while renaming
  // the constant does not. Compare by content: == on two const char* values compares addresses.
  struct ActionName {
    static constexpr const char* GotoReview = "GotoReview";
    static constexpr const char* SubmitScore = "SubmitScore";
    static constexpr const char* LeaderboardScores = "LeaderboardScores";
    static constexpr const char* CopyTextToClipboard = "CopyTextToClipboard";
    static constexpr const char* ExitGame = "ExitGame";
    static constexpr const char* JoinChatGroup = "JoinChatGroup";
    static constexpr const char* LoadTopScores = "LoadTopScores";
    static constexpr const char* LoadCurrentPlayerScore = "LoadCurrentPlayerScore";
    static constexpr const char* LoadPlayerCenteredScores = "LoadPlayerCenteredScores";
    static constexpr const char* GetLeaderboardPlayIcon = "GetLeaderboardPlayIcon";
    static constexpr const char* ShowSavedGamesUI = "ShowSavedGamesUI";
    // The one entry whose text differs from its identifier.
    static constexpr const char* GPLogin = "Login";
    static constexpr const char* WriteSnapshot = "WriteSnapshot";
    static constexpr const char* ResolvedSnapshot = "ResolvedSnapshot";
    static constexpr const char* LoadSnapshot = "LoadSnapshot";
    static constexpr const char* LogNormal = "LogNormal";
    static constexpr const char* LogEvent = "LogEvent";
    static constexpr const char* LogPerfStart = "LogPerfStart";
    static constexpr const char* LogPerfStop = "LogPerfStop";
    static constexpr const char* LogException = "LogException";
    static constexpr const char* LogExceptionStr = "LogExceptionStr";
    static constexpr const char* LocalNotification = "LocalNotification";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* GetDeviceLevel = "GetDeviceLevel";
    static constexpr const char* AdBlocking = "AdBlocking";
    static constexpr const char* CMPPolicy = "CMPPolicy";
  };
};

}  // namespace Vorn

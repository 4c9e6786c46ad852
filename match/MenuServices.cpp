/*
 * Forwards each static call to its hook, or does nothing or returns a neutral value when the hook
 * is empty. The hooks are process-wide, so whatever one user plugs in stays visible to all others
 * until Reset.
 */
#include "match/MenuServices.h"

namespace Vorn::Main {

void MenuServices::PlaySound(int soundId) {
  if (PlaySoundHook) PlaySoundHook(soundId);
}
// Without a hook the callback is never called.
void MenuServices::ShowConfigAd(const std::string& placeId, int type, AdCallback callback) {
  if (ShowConfigAdHook) ShowConfigAdHook(placeId, type, std::move(callback));
}
void MenuServices::CloseConfigAd(int type, const std::string& placeId) {
  if (CloseConfigAdHook) CloseConfigAdHook(type, placeId);
}
long MenuServices::GetGold() { return GetGoldHook ? GetGoldHook() : 0; }
void MenuServices::CostGold(long amount) {
  if (CostGoldHook) CostGoldHook(amount);
}
std::string MenuServices::GetText(const std::string& key) { return GetTextHook ? GetTextHook(key) : key; }
bool MenuServices::HasPackage(int gameID) { return HasPackageHook ? HasPackageHook(gameID) : false; }
void MenuServices::CheckOpenReviewView() {
  if (CheckOpenReviewViewHook) CheckOpenReviewViewHook();
}
void MenuServices::SetIsGotoReward(bool value) {
  if (SetIsGotoRewardHook) SetIsGotoRewardHook(value);
}
void MenuServices::Analytics(const std::string& line) {
  if (AnalyticsHook) AnalyticsHook(line);
}

// A hook added to the class needs a line here too, or its function and captured objects would
// outlive the reset.
void MenuServices::Reset() {
  PlaySoundHook = nullptr;
  ShowConfigAdHook = nullptr;
  CloseConfigAdHook = nullptr;
  GetGoldHook = nullptr;
  CostGoldHook = nullptr;
  GetTextHook = nullptr;
  HasPackageHook = nullptr;
  CheckOpenReviewViewHook = nullptr;
  SetIsGotoRewardHook = nullptr;
  AnalyticsHook = nullptr;
}

}  // namespace Vorn::Main

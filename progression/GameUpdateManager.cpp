/*
 * Compares the installed version with the one named in the remote configuration and opens the
 * update form with the store address when the remote one is newer.
 */
#include "progression/GameUpdateManager.h"

#include <charconv>
#include <vector>

#include "framework/GameEntryBase.h"
#include "framework/VornConfigComponent.h"
#include "framework/platform/PlatformComponentBase.h"
#include "match/MatchServices.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

namespace {
// Empty parts are kept, so "1..2" gives three parts; the empty middle one is then refused by
// Number.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t pos; (pos = text.find('.', start)) != std::string::npos; start = pos + 1)
    parts.push_back(text.substr(start, pos - start));
  parts.push_back(text.substr(start));
  return parts;
}

bool Number(const std::string& text, long long& out) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it cannot use, so the end pointer must be checked too:
  // "3b" would otherwise pass as 3.
  return !text.empty() && res.ec == std::errc() && res.ptr == text.data() + text.size();
}
}  // namespace

bool GameUpdateManager::IsNewer(const std::string& local, const std::string& remote) {
  auto l = Split(local), r = Split(remote);
  if (l.size() != 3 || r.size() != 3) return false;
  long long ln[3], rn[3];
  for (int i = 0; i < 3; ++i)
    if (!Number(l[i], ln[i]) || !Number(r[i], rn[i])) return false;
  if (rn[0] > ln[0]) return true;
  // A lower part counts only when the higher ones are equal: 1.10.0 is newer than 1.9.0 because 10
  // > 9 as numbers, but 1.10.0 is not newer than 2.9.0.
  if (l[0] == r[0] && rn[1] > ln[1]) return true;
  if (l[0] == r[0] && l[1] == r[1] && rn[2] > ln[2]) return true;
  return false;
}

void GameUpdateManager::CheckGameUpdate(const MatchServices& match) {
  if (_hasCheck || !match.IsCloudRemoteConfigInit()) return;
  // Set only once the remote configuration is ready, so earlier calls do not use up the single
  // check.
  _hasCheck = true;
  auto* platform = GameEntryBase::Platform;
  if (!platform) return;
  std::string local = GameEntryBase::VornConfig ? GameEntryBase::VornConfig->VersionName : "";
  std::string remote = platform->GetConfigStr("Latestersion");
  std::string url = platform->GetConfigStr("UpdateAddress");
  if (url.empty() || !IsNewer(local, remote)) return;
  UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::GameUpdateView, std::any(url));
}

}  // namespace Vorn::Main

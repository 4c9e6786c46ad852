// The guest account, reported events and privacy values of the offline reward service.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "engine/app/SettingBackend.h"
#include "engine/core/Random.h"
#include "framework/VornDebug.h"
#include "framework/VornSetting.h"
#include "framework/VornTimeUtils.h"
#include "reward_service/VornMessengerLoginData.h"
#include "reward_service/VornQueryEventValueData.h"
#include "reward_service/emulation/LocalSDKManger.h"

namespace Vorn {

namespace {

// 100 ns ticks since 0001-01-01 of the current UTC+8 date and time.
int64_t Utc8Ticks() {
  // The offset is added while both values are still milliseconds, then one multiplication by 10000
  // turns the sum into ticks. The constant is the tick count from year 1 to the Unix epoch, so a
  // clock reading 0 ms with an offset of 480 minutes gives the constant plus 288000000000. The
  // cast makes the offset product 64-bit.
  return (VornTimeUtils::CurrentTimeMillis() + int64_t(VornTimeUtils::kOffsetMinutes) * 60 * 1000) * 10000 +
         621355968000000000LL;
}

// A privacy entry in JSON: an object whose key is a text.
std::optional<VornPrivacyInfoData> ReadPrivacyEntry(const std::string& text) {
  // The raw JSON is checked before the typed read because queryPrivacyData removes a setting once
  // this returns an entry. Accepting a looser shape here would make that command take in and
  // delete settings that belong to something else.
  OrderedJson j;
  if (!VornJson::Parse(text, j) || !j.is_object()) return std::nullopt;
  auto key = j.find("getPrivacyKey");
  if (key == j.end() || !key->is_string()) return std::nullopt;
  VornPrivacyInfoData entry;
  if (!VornJson::FromJson(text, entry, VornJsonMode::FieldMapping)) return std::nullopt;
  return entry;
}

}  // namespace

std::string LocalSDKManger::DeviceCountryCode() {
  // A POSIX locale name "ll_CC[.charset][@modifier]" names the region after the underscore.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string locale(value);
    size_t underscore = locale.find('_');
    // Two characters must follow the underscore: "zh_CN" has it at 2, and 2 + 3 equals the length
    // 5, so "CN" is taken. "C" or "zh_C" falls through to the next variable.
    if (underscore == std::string::npos || underscore + 3 > locale.size()) continue;
    std::string region = locale.substr(underscore + 1, 2);
    // The casts matter because the character functions are undefined for negative char values,
    // which bytes above 127 can be.
    if (!std::isalpha(static_cast<unsigned char>(region[0])) || !std::isalpha(static_cast<unsigned char>(region[1])))
      continue;
    for (char& c : region) c = char(std::toupper(static_cast<unsigned char>(c)));
    return region;
  }
  return "US";
}

// Only builds the record; registerVisitor and startBindAccount store it themselves.
std::shared_ptr<VornUserBeanData> LocalSDKManger::GetNewUserData(bool hadMsgr,
                                                                 const std::optional<std::string>& callBackName) {
  auto user = std::make_shared<VornUserBeanData>();
  user->callBackName = callBackName;
  user->ret = true;
  // Eleven random characters followed by the tick count, so ids made at different moments differ
  // even if the random part repeats.
  user->getId = GetRandomCode() + std::to_string(Utc8Ticks());
  user->getName = "Guest_" + std::to_string(engine::Random::Range(0, 100000));
  user->getAvatar = "";
  user->getDeviceId = GetRandomCode();
  user->getInstallAt = VornTimeUtils::CurrentTimeMillis();
  user->getCreateAt = user->getInstallAt;
  user->getCountryCode = DeviceCountryCode();
  // Without this branch getMessenger stays unset, which is what tells a guest from a bound account
  // in the stored record.
  if (hadMsgr) {
    auto messenger = std::make_shared<VornMessengerBeanData>();
    messenger->getAppId = GetRandomCode();
    messenger->getOpenId = GetRandomCode();
    messenger->getUnionId = GetRandomCode();
    messenger->getNickName = GetRandomCode();
    messenger->getHeadimgurl = "";
    user->getMessenger = std::move(messenger);
  }
  return user;
}

bool LocalSDKManger::registerVisitor(const VornCallData& callData) {
  std::shared_ptr<VornUserBeanData> user = GetNewUserData(false, callData.callBackName);
  // Saved before the answer, because the callback runs inside DoActionCallBack and may at once ask
  // for the user with getUserInfo. A previously stored account of this strategy is overwritten.
  SaveReUserData(*user);
  DoActionCallBack(*user);
  return true;
}

bool LocalSDKManger::startBindAccount(const VornCallData& callData) {
  // The bound account is a new one, with its own id, device id and times; nothing is carried over
  // from the stored guest, which the save replaces.
  std::shared_ptr<VornUserBeanData> user = GetNewUserData(true, callData.callBackName);
  SaveReUserData(*user);
  DoActionCallBack(*user);
  return true;
}

bool LocalSDKManger::messengerLogin(const VornCallData& callData) {
  VornMessengerLoginData data;
  data.ret = true;
  data.callBackName = callData.callBackName;
  data.msgrCode = GetRandomCode();
  DoActionCallBack(data);
  return true;
}

bool LocalSDKManger::getUserInfo(const VornCallData& callData) {
  std::shared_ptr<VornUserBeanData> user = GetReUserData();
  if (!user) user = std::make_shared<VornUserBeanData>();
  // The stored record still holds the callBackName of the command that created it, so it has to be
  // replaced or the answer would go to the wrong name.
  user->callBackName = callData.callBackName;
  // A missing record was replaced by an empty one above, so it ends here together with a record
  // that has no id. The failure is written to this copy only and is not saved.
  if (!user->getId || user->getId->empty()) {
    user->ret = false;
    user->code = -999;
  } else {
    user->ret = true;
  }
  DoActionCallBack(*user);
  return true;
}

bool LocalSDKManger::reportAppEvent(const VornCallData& callData) {
  std::shared_ptr<VornUserReportAppEventData> events = GetReportAppEvent();
  VornReportAppEventData* entry = nullptr;
  if (events && events->keys)
    for (auto& e : *events->keys)
      if (e.eventName == callData.eventName) {
        // Points into the list held by events; it stays valid because nothing is added to the list
        // on the path that uses it.
        entry = &e;
        break;
      }
  if (entry != nullptr) {
    const std::string name = callData.eventName.value_or("");
    // For a counted name the reported value is not read: "game_play" stored at 3 becomes 4
    // whatever the command carries. At the largest int32_t the count stays put, since adding one
    // would overflow.
    if (std::find(ReportAppEventKeyByAdd.begin(), ReportAppEventKeyByAdd.end(), name) != ReportAppEventKeyByAdd.end()) {
      if (entry->eventValue < std::numeric_limits<int32_t>::max()) entry->eventValue += 1;
    } else {
      const std::string text = callData.eventValue.value_or("");
      int32_t value = 0;
      // The whole text must be consumed: "12" and "-5" are taken, while "12x" stops early, "+5" or
      // a leading space fails, and a number outside int32_t reports an error.
      auto r = std::from_chars(text.data(), text.data() + text.size(), value);
      if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        // Not a decimal integer: the stored value stays.
        VornDebug::Error("LocalSDKManger: reportAppEvent '" + name + "' value '" + text +
                         "' is not a decimal integer; the stored value stays");
        return true;
      }
      entry->eventValue = value;
    }
    SaveReportAppEvent(*events);
    return true;
  }
  // Two separate cases: no record at all, or a stored record without a list.
  if (!events) events = std::make_shared<VornUserReportAppEventData>();
  if (!events->keys) events->keys.emplace();
  VornReportAppEventData created;
  created.eventName = callData.eventName;
  created.eventValue = 1;
  events->keys->push_back(std::move(created));
  SaveReportAppEvent(*events);
  return true;
}

bool LocalSDKManger::queryEventValue(const VornCallData& callData) {
  std::shared_ptr<VornUserReportAppEventData> events = GetReportAppEvent();
  // The first query of a strategy stores an empty record, so later calls find one.
  if (!events) {
    events = std::make_shared<VornUserReportAppEventData>();
    events->keys.emplace();
    SaveReportAppEvent(*events);
  }
  VornQueryEventValueData data;
  data.callBackName = callData.callBackName;
  const VornReportAppEventData* entry = nullptr;
  if (events->keys)
    for (const auto& e : *events->keys)
      if (e.eventName == callData.eventName) {
        entry = &e;
        break;
      }
  if (entry != nullptr) {
    data.ret = true;
    data.queryEventValue = std::to_string(entry->eventValue);
  } else {
    // An unknown event is answered here with its own message, so the handler still returns true;
    // false is kept for handlers that have answered nothing.
    data.ret = false;
    data.code = -1;
    data.msg = "未找到对应key";
  }
  DoActionCallBack(data);
  return true;
}

// Never returns null, and the list is present on both paths. savePrivacyData and queryPrivacyData
// dereference it without a check and rely on this.
std::shared_ptr<VornPrivacyInfosData> LocalSDKManger::GetAllEXPrivacyInfosData() {
  if (auto stored = GetEXPrivacyInfosData()) {
    if (!stored->getPrivacyInfos) stored->getPrivacyInfos.emplace();
    return stored;
  }
  auto data = std::make_shared<VornPrivacyInfosData>();
  data->getPrivacyInfos.emplace();
  SavePrivacyInfosData(*data);
  return data;
}

bool LocalSDKManger::savePrivacyData(const VornCallData& callData) {
  std::shared_ptr<VornPrivacyInfosData> record = GetAllEXPrivacyInfosData();
  auto& entries = *record->getPrivacyInfos;
  const int64_t now = VornTimeUtils::CurrentTimeMillis();
  // One entry per key: the first entry of the key takes the value and both times, any other
  // entry of the same key goes.
  bool found = false;
  // The iterator moves on only where nothing is erased, as erase already returns the next element.
  // Saving key A into A, B, A updates the first A and drops the last, leaving A, B.
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->getPrivacyKey != callData.saveKey) {
      ++it;
      continue;
    }
    if (found) {
      it = entries.erase(it);
      continue;
    }
    it->getPrivacyValue = callData.saveValue;
    it->getCreateTime = now;
    it->getUpdateTime = now;
    found = true;
    ++it;
  }
  if (!found) {
    VornPrivacyInfoData entry;
    entry.getPrivacyKey = callData.saveKey;
    entry.getPrivacyValue = callData.saveValue;
    entry.getCreateTime = now;
    entry.getUpdateTime = now;
    entries.push_back(std::move(entry));
  }
  SavePrivacyInfosData(*record);
  VornResultsData data;
  data.ret = true;
  data.callBackName = callData.callBackName;
  DoActionCallBack(data);
  return true;
}

bool LocalSDKManger::queryPrivacyData(const VornCallData& callData) {
  VornPrivacyInfosData answer;
  answer.getPrivacyInfos.emplace();
  std::shared_ptr<VornPrivacyInfosData> record = GetAllEXPrivacyInfosData();
  auto& entries = *record->getPrivacyInfos;
  const std::vector<std::string> keys = callData.queryKeys.value_or(std::vector<std::string>{});
  bool moved = false;
  // Without a store the move is skipped and the answer comes from the record alone.
  if (engine::SettingBackend* store = VornSetting::Store()) {
    for (const std::string& key : keys) {
      if (!store->HasSetting(key)) continue;
      // Only a setting that holds a privacy entry is moved; any other setting of that name is
      // neither read out nor removed.
      std::optional<VornPrivacyInfoData> entry = ReadPrivacyEntry(store->GetString(key, ""));
      if (!entry) continue;
      // Matching uses the key inside the entry, not the name of the setting, and the two may
      // differ. An entry from a setting replaces the one already recorded under its key.
      auto same = std::find_if(entries.begin(), entries.end(),
                               [&](const VornPrivacyInfoData& e) { return e.getPrivacyKey == entry->getPrivacyKey; });
      if (same != entries.end())
        *same = std::move(*entry);
      else
        entries.push_back(std::move(*entry));
      store->RemoveSetting(key);
      moved = true;
    }
  }
  // The answer follows the order of the record, not of queryKeys. Requested keys that have no
  // entry are simply left out, and `ret` is still true.
  for (const auto& entry : entries)
    if (entry.getPrivacyKey && std::find(keys.begin(), keys.end(), *entry.getPrivacyKey) != keys.end())
      answer.getPrivacyInfos->push_back(entry);
  // One write covers all moved entries; a query that moved nothing leaves the record as it was.
  if (moved) SavePrivacyInfosData(*record);
  answer.ret = true;
  answer.callBackName = callData.callBackName;
  DoActionCallBack(answer);
  return true;
}

}  // namespace Vorn

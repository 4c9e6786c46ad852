/*
 * Answers the reward service's commands locally, from data tables and from records in the settings
 * store. A command arrives as JSON, its callback is filed under callBackName, and Dispatch runs
 * the handler listed for its executeName. A handler either answers by itself or returns false with
 * a reason in mFailure, which Dispatch turns into a failure answer. Init has to fill the table
 * copies first, and changerStrategyId has to set StrategyId before per-strategy values can be
 * looked up. StrategyId also selects which set of stored records is read and written.
 */
#include "reward_service/emulation/LocalSDKManger.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/app/SettingBackend.h"
#include "engine/core/Random.h"
#include "framework/GameEntryBase.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "framework/VornSetting.h"
#include "reward_service/VornAdResultsData.h"
#include "reward_service/VornCommonResultsData.h"
#include "reward_service/emulation/LocalStrategyConfigData.h"
#include "shell/DataTableRows.h"

namespace Vorn {

namespace {

// Failure text while StrategyId is still 0; it asks the requester to set one with
// changerStrategyId.
constexpr const char* kNoStrategy = "请调用 changerStrategyId 接口 赋值 策略id";

// Copies the rows by value and in table order, skipping null entries, so the lists here do not
// depend on the table's row objects afterwards.
template <class Row> std::vector<Row> CopyRows() {
  std::vector<Row> rows;
  for (Row* row : Main::DataTableRows<Row>::All())
    if (row != nullptr) rows.push_back(*row);
  return rows;
}

// A decimal integer and nothing else.
std::optional<int> ParseDecimal(const std::optional<std::string>& text) {
  // An absent text and an empty one are both refused, so neither is mistaken for the number 0.
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  auto r = std::from_chars(begin, end, value);
  // The error code catches texts without leading digits and values too large for int; the pointer
  // test catches trailing characters. "12" gives 12 and "-3" gives -3, while "12a", " 12" and
  // "+12" give nothing.
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// Replaces all six table copies, so the data tables must be loaded before this runs.
void LocalSDKManger::Init() {
  assetInfo = CopyRows<Main::VornLocalAssetInfo>();
  exchangeInfo = CopyRows<Main::VornLocalExchangeInfo>();
  missionInfo = CopyRows<Main::VornLocalMissionInfo>();
  piggybankInfo = CopyRows<Main::VornLocalPiggyBankInfo>();
  strategyInfos = CopyRows<Main::VornLocalStrategyInfo>();
  withdrawalInfo = CopyRows<Main::VornLocalWithdrawalInfo>();
}

// ---- commands -------------------------------------------------------------------------------

void LocalSDKManger::CustomMethod(const std::string& param, TextCallBack callBack) {
  VornDebug::Log("CustomMethod param " + param);
  VornCallData callData;
  // Without a readable command there is no callBackName to answer under, so the callback is
  // neither registered nor called.
  if (!VornJson::FromJson(param, callData, VornJsonMode::FieldMapping)) {
    VornDebug::Error("LocalSDKManger: the command is not a JSON object and is dropped: " + param);
    return;
  }
  CustomMethod(callData, std::move(callBack));
}

// Registers before dispatching, because a handler may answer before Dispatch returns. A command
// without callBackName uses the empty text as its name.
void LocalSDKManger::CustomMethod(const VornCallData& jsonData, TextCallBack callBack) {
  AddCallBack(jsonData.callBackName.value_or(""), std::move(callBack));
  Dispatch(jsonData);
}

// The map is built on the first call and shared afterwards. Several command names may lead to one
// handler, as the four withdrawal commands do, and that handler can still tell them apart by
// executeName.
const std::map<std::string, LocalSDKManger::Handler>& LocalSDKManger::Handlers() {
  static const std::map<std::string, Handler> handlers = [] {
    std::map<std::string, Handler> h{
        {"getStrategyConfig", &LocalSDKManger::getStrategyConfig},
        {"changerStrategyId", &LocalSDKManger::changerStrategyId},
        {"queryAssetInfo", &LocalSDKManger::queryAssetInfo},
        {"transform", &LocalSDKManger::transform},
        {"globalWithdraw", &LocalSDKManger::withdraw},
        {"globalVirtualWithdraw", &LocalSDKManger::withdraw},
        {"withdrawNew", &LocalSDKManger::withdraw},
        {"extremeWithdrawNew", &LocalSDKManger::withdraw},
        {"queryProgress", &LocalSDKManger::queryProgress},
        {"doMission", &LocalSDKManger::doMission},
        {"doCustomRulesMission", &LocalSDKManger::doMission},
        {"queryPiggyBankList", &LocalSDKManger::queryPiggyBankList},
        {"piggyBankWithdraw", &LocalSDKManger::piggyBankWithdraw},
        {"registerVisitor", &LocalSDKManger::registerVisitor},
        {"registerVisitorNew", &LocalSDKManger::registerVisitor},
        {"startBindAccount", &LocalSDKManger::startBindAccount},
        {"startBindAccountNew", &LocalSDKManger::startBindAccount},
        {"registerWithMessenger", &LocalSDKManger::startBindAccount},
        {"registerWithMessengerNew", &LocalSDKManger::startBindAccount},
        {"messengerLogin", &LocalSDKManger::messengerLogin},
        {"getUserInfo", &LocalSDKManger::getUserInfo},
        {"getUserInfoNew", &LocalSDKManger::getUserInfo},
        {"reportAppEvent", &LocalSDKManger::reportAppEvent},
        {"queryEventValue", &LocalSDKManger::queryEventValue},
        {"savePrivacyData", &LocalSDKManger::savePrivacyData},
        {"queryPrivacyData", &LocalSDKManger::queryPrivacyData},
        {"guideInitData", &LocalSDKManger::guideInitData},
        {"showAd", &LocalSDKManger::showAd},
        {"SDKInit", &LocalSDKManger::answerNothing},
        {"briselInit", &LocalSDKManger::answerNothing},
    };
    // These commands have no emulated data and get a plain success. emplace keeps an existing
    // entry, so a name that is also listed above would keep its own handler.
    for (const char* name : {"getInstallParams",
                             "reportCustomRetention",
                             "getInviteAward",
                             "logout",
                             "startQueryWithdraw",
                             "bindInviter",
                             "reloadAd",
                             "genShareUrl",
                             "logoutNew",
                             "reportBindEvent",
                             "getContribution",
                             "halvikInit",
                             "hideNativeAd",
                             "getSectInfo",
                             "reportOpenShare",
                             "getEarnSwitch",
                             "initData",
                             "getInviteAwardList",
                             "reportShowShare",
                             "reportStartShare",
                             "getAdRevenue",
                             "installReferrer",
                             "getApprenticeInfo",
                             "showDebugLog",
                             "reportShareSuccess",
                             "genContribution",
                             "getApprenticeList",
                             "startRequestMsgrWithdraw",
                             "transformContribution",
                             "startRetrieveInviter"})
      h.emplace(name, &LocalSDKManger::answerDefault);
    return h;
  }();
  return handlers;
}

// A handler returns true when it has dealt with the command itself, and false when the failure
// answer is left to this method. It must not answer and then return false, since the first answer
// already uses up the callback.
void LocalSDKManger::Dispatch(const VornCallData& callData) {
  const std::string executeName = callData.executeName.value_or("");
  const auto& handlers = Handlers();
  auto it = handlers.find(executeName);
  if (it == handlers.end()) {
    // Answered all the same, so the requester is not left waiting for ever.
    VornDebug::LogError("LocalSDKManger: no handling for executeName '" + executeName + "'");
    DoFailBack(callData, "No handling for executeName '" + executeName + "'.");
    return;
  }
  // Clears the reason left by an earlier command, so that it is not reported for this one.
  mFailure.clear();
  if (!(this->*(it->second))(callData)) {
    VornDebug::Error("LocalSDKManger: " + executeName + " failed: " + mFailure);
    DoFailBack(callData, mFailure);
  }
}

// Returns false so that a handler can store its reason and leave in one statement, as
// changerStrategyId does.
bool LocalSDKManger::Fail(const std::string& message) {
  mFailure = message;
  return false;
}

// Reports success without any data of the command's own.
bool LocalSDKManger::answerDefault(const VornCallData& callData) {
  DoAllBack(callData);
  return true;
}

// Counts the command as handled but delivers nothing. A callback given with SDKInit or briselInit
// therefore stays registered, at least until its name is answered or registered again.
bool LocalSDKManger::answerNothing(const VornCallData&) { return true; }

// ---- answers --------------------------------------------------------------------------------

void LocalSDKManger::AddCallBack(const std::string& registerName, TextCallBack callBack) {
  // An empty callback leaves an earlier registration under the same name in place.
  if (!callBack) return;
  // emplace does not replace an existing entry, so the old callback has to go first; the latest
  // registration wins.
  mCallBacks.erase(registerName);
  mCallBacks.emplace(registerName, std::move(callBack));
}

// Hands the text to the callback waiting under this name, at most once per registration. With none
// waiting, the answer is dropped silently.
void LocalSDKManger::DeliverJson(const std::string& callBackName, const std::string& json) {
  auto it = mCallBacks.find(callBackName);
  if (it == mCallBacks.end()) return;
  // The callback is moved out and its entry erased before the call, so it may issue a new command
  // under the same name without its fresh registration being erased afterwards.
  TextCallBack callBack = std::move(it->second);
  mCallBacks.erase(it);
  VornDebug::Log("DoActionCallBack " + json);
  callBack(json);
}

// Success answer with no data: code stays 0 and msg stays absent.
void LocalSDKManger::DoAllBack(const VornCallData& callData) {
  VornResultsData data;
  data.ret = true;
  data.callBackName = callData.callBackName;
  DoActionCallBack(data);
}

// Failure answer: ret false, code -1 and the reason in msg. The requester's callBackName is copied
// in, as it is the name the callback was filed under.
void LocalSDKManger::DoFailBack(const VornCallData& callData, const std::string& message) {
  VornResultsData data;
  data.ret = false;
  data.code = -1;
  data.msg = message;
  data.callBackName = callData.callBackName;
  DoActionCallBack(data);
}

// ---- synchronous queries --------------------------------------------------------------------

std::string LocalSDKManger::CustomMethodByString(const std::string& param) {
  VornCallData callData;
  // Unlike a command, an unreadable query is only logged and still gets an answer, because the
  // caller is waiting for the returned text.
  if (!VornJson::FromJson(param, callData, VornJsonMode::FieldMapping))
    VornDebug::Error("LocalSDKManger: the query is not a JSON object: " + param);
  return CustomMethodByString(callData);
}

// Answers at once through the return value and leaves mCallBacks alone. A name that matches
// neither branch still yields ret true, with valueBool as the record starts it.
std::string LocalSDKManger::CustomMethodByString(const VornCallData& jsonData) {
  VornCommonResultsData data;
  data.ret = true;
  data.callBackName = jsonData.callBackName;
  const std::string name = jsonData.executeName.value_or("");
  if (name == "isReadyByAD" || name == "isReady") {
    // Type 5 is reported as not ready and other types as ready. ret follows the same value, so
    // adType 5 gives false for both.
    data.valueBool = jsonData.adType != 5;
    data.ret = data.valueBool;
  } else if (name == "getEmoTestAB") {
    // Without a config component the answer is false instead of a null access.
    data.valueBool = GameEntryBase::VornConfig != nullptr && GameEntryBase::VornConfig->CustomBool("IsEmoTestA");
  }
  return VornJson::ToJson(data, VornJsonMode::FieldMapping);
}

// ---- strategy -------------------------------------------------------------------------------

bool LocalSDKManger::changerStrategyId(const VornCallData& callData) {
  std::optional<int> id = ParseDecimal(callData.strategyId);
  // A bad id leaves the current StrategyId and its records as they were.
  if (!id) return Fail("strategyId '" + callData.strategyId.value_or("") + "' is not a decimal integer");
  StrategyId = *id;
  DoAllBack(callData);
  // Must follow the assignment of StrategyId, because the records are moved to keys that contain
  // the new id.
  DataRecovery();
  return true;
}

// Moves records from the fixed Edit_ keys to the Local_ keys of the current strategy, overwriting
// what is stored there. Each Edit_ record is removed once moved, so a repeated call finds nothing
// to move.
void LocalSDKManger::DataRecovery() {
  // Holds pointers rather than copies, which also lets the loop recognise the asset entry by its
  // address.
  const std::pair<const std::string*, const std::string*> moves[] = {
      {&Edit_QueryProgress, &Local_QueryProgress},
      {&Edit_StartQueryWithdraw, &Local_StartQueryWithdraw},
      {&Edit_QueryPiggyBankList, &Local_QueryPiggyBankList},
      {&Edit_QueryAssetInfo, &Local_QueryAssetInfo},
      {&Edit_UserData, &Local_UserData},
      {&Edit_ReportAppEvent, &Local_ReportAppEvent},
  };
  for (const auto& [edit, local] : moves) {
    std::optional<std::string> text = GetUserText(*edit);
    if (edit == &Edit_QueryAssetInfo) VornDebug::Log("玩家资产信息 " + text.value_or(""));
    // An absent or empty text must not overwrite the strategy's existing record.
    if (!text || text->empty()) continue;
    // Written before the source is removed, so the text is never missing from both keys.
    SetUserText(RecordKey(*local), *text);
    RemoveUserData(*edit);
  }
}

// Finds the position of the current strategy's value inside the per-strategy lists of the table
// rows. With a row of StrategyId 7 and Index 2, strategy 7 reads element 2 of each list.
std::optional<int> LocalSDKManger::StrategyIndex() {
  if (StrategyId == 0) {
    mFailure = kNoStrategy;
    return std::nullopt;
  }
  for (const auto& row : strategyInfos)
    if (row.StrategyId == StrategyId) return row.Index;
  // A nonzero id that no row lists falls back to the first value of each list instead of failing.
  return 0;
}

namespace {
// Bounds-checked access; as a free function it gets the failure text by reference. Index 3 in a
// list of 3 gives no value and the text "a per-strategy list of 3 values has none at index 3".
template <class V> std::optional<V> ElementAt(const std::vector<V>& list, int index, std::string& failure) {
  if (index < 0 || size_t(index) >= list.size()) {
    failure = fmt::format("a per-strategy list of {} values has none at index {}", list.size(), index);
    return std::nullopt;
  }
  return list[size_t(index)];
}
}  // namespace

// Picks the current strategy's value from a table list. On failure it returns nothing, and the
// reason is already in mFailure.
std::optional<int> LocalSDKManger::GetStrategyValue(const std::vector<int32_t>& value) {
  std::optional<int> index = StrategyIndex();
  if (!index) return std::nullopt;
  return ElementAt(value, *index, mFailure);
}

// Same lookup for fractional values such as prize amounts and exchange rates.
std::optional<float> LocalSDKManger::GetStrategyValue(const std::vector<float>& value) {
  std::optional<int> index = StrategyIndex();
  if (!index) return std::nullopt;
  return ElementAt(value, *index, mFailure);
}

// Builds the configuration as JSON once, then parses that text on each call. Every caller gets an
// object of its own, so getStrategyConfig can set callBackName and ret without touching the kept
// text. A null result means failure.
std::shared_ptr<VornStrategyConfigData> LocalSDKManger::GetStrategyConfigData() {
  if (!mStrategyConfigJson) {
    LocalStrategyConfigData config;
    for (const auto& row : missionInfo) {
      // Each lookup runs only if the one before succeeded. An early failure thus carries through
      // to rewardType, where one test covers all five, and mFailure keeps the first reason.
      auto frequency = GetStrategyValue(row.Frequency);
      auto frequencyType = frequency ? GetStrategyValue(row.FrequencyType) : std::nullopt;
      auto prize = frequencyType ? GetStrategyValue(row.PrizeAmount) : std::nullopt;
      auto prizeType = prize ? GetStrategyValue(row.PrizeType) : std::nullopt;
      auto rewardType = prizeType ? GetStrategyValue(row.RewardType) : std::nullopt;
      if (!rewardType) {
        // With no strategy set the reason has nothing to do with this row, so the mission name is
        // added only for a nonzero StrategyId.
        if (StrategyId != 0) mFailure = "mission '" + row.MissionId + "': " + mFailure;
        return nullptr;
      }
      // The keys must equal the names in VornStrategyMissionTaskData's VisitJson, or the parse at
      // the end will not fill those members.
      OrderedJson map = OrderedJson::object();
      map["getId"] = row.MissionId;
      map["getName"] = row.MissionName;
      map["getAssetName"] = row.AssetName;
      map["getFrequency"] = *frequency;
      map["getFrequencyType"] = *frequencyType;
      map["getPrizeAmount"] = double(*prize);
      map["getPrizeType"] = *prizeType;
      map["getRewardType"] = *rewardType;
      config.getMissionTaskList.push_back(std::move(map));
    }
    // The rate is the only per-strategy value of an asset, so one lookup is enough.
    for (const auto& row : assetInfo) {
      auto rate = GetStrategyValue(row.ExchangeRate);
      if (!rate) {
        if (StrategyId != 0) mFailure = "asset '" + row.AssetName + "': " + mFailure;
        return nullptr;
      }
      OrderedJson map = OrderedJson::object();
      map["getAssetName"] = row.AssetName;
      map["getExchangeRate"] = double(*rate);
      config.getStrategyAssetList.push_back(std::move(map));
    }
    // Withdrawal and exchange rows hold single values for all strategies, so these two loops need
    // no lookup and have no failure path.
    for (const auto& row : withdrawalInfo) {
      OrderedJson map = OrderedJson::object();
      map["getId"] = row.MissionId;
      map["getName"] = row.Name;
      map["getRewardAmount"] = row.RewardAmount;
      map["getCostAssets"] = row.CostAssets;
      map["getFrequency"] = row.Frequency;
      map["getAssetName"] = row.AssetName;
      map["getFrequencyType"] = row.FrequencyType;
      map["isExtreme"] = row.IsExtreme;
      map["getRewardType"] = row.RewardType;
      map["getCountryCode"] = row.CountryCode;
      map["getCurrency"] = row.Currency;
      config.getWithdrawTaskList.push_back(std::move(map));
    }
    for (const auto& row : exchangeInfo) {
      OrderedJson map = OrderedJson::object();
      map["getExchangeId"] = row.ExchangeId;
      map["getOriginAssetName"] = row.OriginAssetName;
      map["getOriginAssetAmount"] = row.OriginAssetAmount;
      map["getExchangeAssetName"] = row.ExchangeAssetName;
      map["getExchangeAssetAmount"] = row.ExchangeAssetAmount;
      config.getStrategyExchangeTaskList.push_back(std::move(map));
    }
    // Drawn while building, so the id stays the same for as long as the JSON text is kept.
    config.getAppId = GetRandomCode();
    config.getId = StrategyId;
    // Stored only once all four lists are complete; a build that failed earlier leaves nothing
    // behind and the next call starts again.
    mStrategyConfigJson = config.ToJson();
  }
  auto data = std::make_shared<VornStrategyConfigData>();
  if (!VornJson::FromJson(*mStrategyConfigJson, *data, VornJsonMode::FieldMapping)) {
    // Drops a text that cannot be parsed, so the next call rebuilds it instead of failing on the
    // same text.
    mStrategyConfigJson.reset();
    return nullptr;
  }
  return data;
}

bool LocalSDKManger::getStrategyConfig(const VornCallData& callData) {
  std::shared_ptr<VornStrategyConfigData> data = GetStrategyConfigData();
  // mFailure was filled during the lookups, so Dispatch can report which row failed.
  if (!data) return false;
  data->callBackName = callData.callBackName;
  data->ret = true;
  DoActionCallBack(*data);
  return true;
}

// Makes an 11-character code that serves as app id and as the tid of an ad; nothing checks it for
// uniqueness.
std::string LocalSDKManger::GetRandomCode() {
  static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string code(11, '0');
  // 62 is 10 digits plus 26 capitals plus 26 small letters and has to follow the alphabet's
  // length. Index 10 gives 'A', 36 gives 'a' and 61 gives 'z'.
  for (char& c : code) c = kAlphabet[engine::Random::Range(0, 62)];
  return code;
}

// ---- ads and reset --------------------------------------------------------------------------

bool LocalSDKManger::showAd(const VornCallData& callData) {
  // No ad is displayed; the command is answered straight away with a made-up successful result.
  VornAdResultsData data;
  data.ret = true;
  data.callBackName = callData.callBackName;
  data.adStatus = 1;
  // The added 0.1 keeps the value away from zero: a draw of 0 gives about 25, and a draw of 0.5
  // gives (0.5 + 0.1) * 250, about 150.
  data.ecpm = (engine::Random::Generator().NextDouble() + double(0.1f)) * 250;
  data.clickAd = false;
  data.tid = GetRandomCode();
  DoActionCallBack(data);
  return true;
}

// Resets the progress of the current strategy only. The user record and StrategyId are kept, and
// the records of other strategies are not touched.
bool LocalSDKManger::guideInitData(const VornCallData& callData) {
  RemoveReportAppEvent();
  RemovePiggyBankData();
  RemoveMissionsProgressData();
  RemoveAssetsInfoData();
  RemovePrivacyInfosData();
  // Answered after the removals, so a callback that queries at once already sees the cleared
  // state.
  DoAllBack(callData);
  return true;
}

// ---- stored records -------------------------------------------------------------------------

std::optional<std::string> LocalSDKManger::GetUserText(const std::string& key) const {
  engine::SettingBackend* store = VornSetting::Store();
  // A missing store and a missing key both give nothing, while a stored empty text comes back as
  // an empty text; DataRecovery tests for both.
  if (store == nullptr || !store->HasSetting(key)) return std::nullopt;
  return store->GetString(key, "");
}

// Without a store the text is lost apart from the log line, and the caller gets no sign of it.
void LocalSDKManger::SetUserText(const std::string& key, const std::string& text) {
  engine::SettingBackend* store = VornSetting::Store();
  if (store == nullptr) {
    VornDebug::Error("LocalSDKManger: no settings store; '" + key + "' is not kept");
    return;
  }
  store->SetString(key, text);
}

void LocalSDKManger::RemoveUserData(const std::string& key) {
  // Without a store there is nothing to remove, so the call quietly does nothing.
  if (engine::SettingBackend* store = VornSetting::Store()) store->RemoveSetting(key);
}

// Only logs; the unreadable text itself is not removed here.
void LocalSDKManger::LogUnreadableRecord(const std::string& key) {
  VornDebug::Error("LocalSDKManger: the record '" + key + "' is not readable and is taken as absent");
}

// Puts the current StrategyId into a key pattern: with id 12, a pattern "x_{0}" becomes "x_12".
// Stored records of different strategies stay apart this way.
std::string LocalSDKManger::RecordKey(const std::string& format) const {
  std::string key = format;
  // The pattern must contain "{0}"; otherwise find returns npos and replace throws
  // std::out_of_range. Only the first occurrence is filled in.
  key.replace(key.find("{0}"), 3, std::to_string(StrategyId));
  return key;
}

// This and the following accessors build their key at the time of the call, so after
// changerStrategyId the same methods work on the new strategy's records. Data read under one id
// must be saved before the id changes.
std::shared_ptr<VornUserReportAppEventData> LocalSDKManger::GetReportAppEvent() {
  return GetUserData<VornUserReportAppEventData>(RecordKey(Local_ReportAppEvent));
}
void LocalSDKManger::SaveReportAppEvent(const VornUserReportAppEventData& data) {
  SetUserData(RecordKey(Local_ReportAppEvent), data);
}
void LocalSDKManger::RemoveReportAppEvent() { RemoveUserData(RecordKey(Local_ReportAppEvent)); }

// The account is kept per strategy as well, so changing the strategy also changes which user is
// read.
std::shared_ptr<VornUserBeanData> LocalSDKManger::GetReUserData() {
  return GetUserData<VornUserBeanData>(RecordKey(Local_UserData));
}
void LocalSDKManger::SaveReUserData(const VornUserBeanData& data) { SetUserData(RecordKey(Local_UserData), data); }
// Removes only the current strategy's user record, in contrast to the overload that takes a key
// and removes whatever is stored there.
void LocalSDKManger::RemoveUserData() { RemoveUserData(RecordKey(Local_UserData)); }

// May return data that DataRecovery moved in from the Edit_ key, not just data saved by
// SavePiggyBankData.
std::shared_ptr<VornQueryPiggyBankListData> LocalSDKManger::GetPiggyBankData() {
  return GetUserData<VornQueryPiggyBankListData>(RecordKey(Local_QueryPiggyBankList));
}
void LocalSDKManger::SavePiggyBankData(const VornQueryPiggyBankListData& data) {
  SetUserData(RecordKey(Local_QueryPiggyBankList), data);
}
void LocalSDKManger::RemovePiggyBankData() { RemoveUserData(RecordKey(Local_QueryPiggyBankList)); }

std::shared_ptr<VornNormalMissionsProgressData> LocalSDKManger::GetMissionsProgressData() {
  return GetUserData<VornNormalMissionsProgressData>(RecordKey(Local_QueryProgress));
}
void LocalSDKManger::SaveMissionsProgressData(const VornNormalMissionsProgressData& data) {
  SetUserData(RecordKey(Local_QueryProgress), data);
}
// Called by guideInitData together with the asset removal, so mission progress and earned assets
// restart together.
void LocalSDKManger::RemoveMissionsProgressData() { RemoveUserData(RecordKey(Local_QueryProgress)); }

std::shared_ptr<VornNormalAssetsInfoData> LocalSDKManger::GetAssetsInfoData() {
  return GetUserData<VornNormalAssetsInfoData>(RecordKey(Local_QueryAssetInfo));
}
// Writes to the key that DataRecovery fills from Edit_QueryAssetInfo, so a later recovery can
// replace what is saved here.
void LocalSDKManger::SaveAssetsInfoData(const VornNormalAssetsInfoData& data) {
  SetUserData(RecordKey(Local_QueryAssetInfo), data);
}
void LocalSDKManger::RemoveAssetsInfoData() { RemoveUserData(RecordKey(Local_QueryAssetInfo)); }

// Privacy values have no Edit_ counterpart in DataRecovery, so their record is not among those it
// moves.
std::shared_ptr<VornPrivacyInfosData> LocalSDKManger::GetEXPrivacyInfosData() {
  return GetUserData<VornPrivacyInfosData>(RecordKey(Local_PrivacyInfosData));
}
void LocalSDKManger::SavePrivacyInfosData(const VornPrivacyInfosData& data) {
  SetUserData(RecordKey(Local_PrivacyInfosData), data);
}
void LocalSDKManger::RemovePrivacyInfosData() { RemoveUserData(RecordKey(Local_PrivacyInfosData)); }

}  // namespace Vorn

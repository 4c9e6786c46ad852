/*
 * Turns typed calls into JSON commands for the reward service and passes them to the platform
 * component. A public method builds a command, a send helper picks what happens to the answer, and
 * CustomMethodByCallBackAndKey sends the text with its callback name. Answers come back later as
 * text and are read into typed records; the ad readiness check instead gets its answer as a return
 * value. The constructor registers failure answers for the desktop, so it has to run before the
 * first query, and GameEntryBase::Platform must be set before anything is sent.
 */
#include "reward_service/VornBriselManager.h"

#include "framework/GameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/PlatformInterface.h"
#include "reward_service/VornAdCallData.h"
#include "reward_service/VornJsonCallData.h"

namespace Vorn {

namespace {

using Text = VornBriselManager::Text;

// Absent text becomes JSON null and empty text stays "", so the two remain distinguishable in the
// command.
OrderedJson TextValue(const Text& text) { return text ? OrderedJson(*text) : OrderedJson(nullptr); }

// Starting from an explicit array makes an empty list go out as []; a default JSON value would go
// out as null.
OrderedJson TextArray(const std::vector<std::string>& texts) {
  OrderedJson array = OrderedJson::array();
  for (const std::string& text : texts) array.push_back(text);
  return array;
}

// Builds a command from its name and its parameters, in order.
OrderedJson Command(const std::string& executeName,
                    std::initializer_list<std::pair<const char*, OrderedJson>> parameters = {}) {
  // Assignment by key means a parameter replaces an entry of the same name, including one that
  // Creat has set.
  OrderedJson command = VornJsonCallData::Creat(executeName);
  for (const auto& [key, value] : parameters) command[key] = value;
  return command;
}

// Returns a reference to one of its arguments and copies nothing, so the chosen string must
// outlive the use of the result.
const std::string& KeyOr(const std::string& key, const std::string& fallback) { return key.empty() ? fallback : key; }

// The desktop has no reward service: every command that waits for an answer gets a failure
// answer, so no requester is left waiting; the synchronous query answers at once.
constexpr const char* kNotOnThisDevice = "The reward service is not on this device.";

// Echoes the command's callBackName, the link between an answer and its requester. A command named
// "x1" gets back "x1" with ret false and code -1. Text that is not a JSON object, or that has no
// string callBackName, gives no answer, since there would be nobody to address it to.
std::optional<std::string> DesktopAnswer(const std::string& command) {
  OrderedJson parsed;
  if (!VornJson::Parse(command, parsed) || !parsed.is_object()) return std::nullopt;
  auto name = parsed.find("callBackName");
  if (name == parsed.end() || !name->is_string()) return std::nullopt;
  OrderedJson answer = OrderedJson::object();
  answer["callBackName"] = *name;
  answer["ret"] = false;
  answer["code"] = -1;
  answer["msg"] = kNotOnThisDevice;
  return VornJson::Dump(answer);
}

// The caller reads this as a return value, so no callBackName is needed and the command is
// ignored. The false valueBool makes IsReadyByAD report that no ad is ready.
std::optional<std::string> DesktopQueryAnswer(const std::string& command) {
  (void)command;
  OrderedJson answer = OrderedJson::object();
  answer["ret"] = false;
  answer["code"] = -1;
  answer["msg"] = kNotOnThisDevice;
  answer["valueBool"] = false;
  return VornJson::Dump(answer);
}

// An answer already registered for the event is kept, which makes repeated calls harmless and lets
// another part of the program install its own first.
void AnswerOnTheDesktop(const std::string& eventName) {
  if (!PlatformInterface::HasCustomMethodAnswer(eventName))
    PlatformInterface::SetCustomMethodAnswer(eventName, &DesktopAnswer);
}

}  // namespace

// The command event goes through the check for an existing answer; the query event is registered
// without it. Other event names get their desktop answer when a command is first sent under them.
VornBriselManager::VornBriselManager() {
  AnswerOnTheDesktop(Brisel_customMethod);
  PlatformInterface::SetCustomMethodAnswer(Brisel_customMethodByString, &DesktopQueryAnswer);
}

// ---- sending ------------------------------------------------------------------------------

void VornBriselManager::CustomMethodByCallBackAndKey(const OrderedJson& jsonData, const std::string& key,
                                                     TextCallBack callBack) {
  // An empty key selects the common command event.
  const std::string& eventName = KeyOr(key, Brisel_customMethod);
  std::string callBackName;
  // A missing or non-string name leaves callBackName empty; the command is still sent, with that
  // empty name.
  if (auto it = jsonData.find("callBackName"); it != jsonData.end() && it->is_string())
    callBackName = it->get<std::string>();
  PlatformComponentBase* platform = GameEntryBase::Platform;
  // Without a platform component the callback is destroyed without being called, so a requester
  // that waits for it must not send before the platform is set.
  if (platform == nullptr) {
    VornDebug::Error("VornBriselManager: no platform component; command '" + callBackName + "' not sent.");
    return;
  }
  // Registration comes before the send because the key may name an event the constructor did not
  // cover, and a desktop answer has to be in place when the command arrives.
  AnswerOnTheDesktop(eventName);
  platform->CustomMethodByCallBack(eventName, VornJson::Dump(jsonData), callBackName, std::move(callBack));
}

void VornBriselManager::CustomMethodByCallBack(const OrderedJson& jsonData, TextCallBack callBack) {
  CustomMethodByCallBackAndKey(jsonData, Brisel_customMethod, std::move(callBack));
}

// Blocks for the platform's reply and returns it unparsed. An empty string means that there was no
// platform component, so callers must accept text that is not JSON.
std::string VornBriselManager::CustomMethodByStringAndKey(const OrderedJson& jsonData, const std::string& key) {
  PlatformComponentBase* platform = GameEntryBase::Platform;
  if (platform == nullptr) {
    VornDebug::Error("VornBriselManager: no platform component; query not sent.");
    return std::string();
  }
  return platform->CustomMethodByString(KeyOr(key, Brisel_customMethod), VornJson::Dump(jsonData));
}

// Uses the query event, whose desktop reply the constructor registers and which carries valueBool.
std::string VornBriselManager::CustomMethodByString(const OrderedJson& jsonData) {
  return CustomMethodByStringAndKey(jsonData, Brisel_customMethodByString);
}

// Logs the length and not the text, so the contents of a broken answer stay out of this message.
void VornBriselManager::LogUnreadable(const std::string& text) {
  VornDebug::Error("VornBriselManager: an answer that is not a JSON object was dropped (" +
                   std::to_string(text.size()) + " bytes).");
}

// The null callback means that the caller learns nothing about success or failure; use it just for
// commands whose result does not matter.
void VornBriselManager::SendFireAndForget(const OrderedJson& command) { CustomMethodByCallBack(command, nullptr); }

// For commands whose caller takes no callback but whose failure should still show up in the log.
// An answer that gives no record ends quietly here, and a successful one has no further effect.
void VornBriselManager::SendAnswerLogged(const OrderedJson& command) {
  CustomMethodByCallBack(command, [](const std::string& text) {
    std::shared_ptr<VornResultsData> record = ReadAnswer<VornResultsData>(text);
    if (!record) return;
    // The raw text is attached before the error message is requested, so the record is complete by
    // then.
    record->originalData = text;
    if (!record->ret) VornDebug::LogError(record->GetErrorMessage());
  });
}

// The answer is read as an ad result and then discarded, so a failed hide does not reach the
// caller.
void VornBriselManager::SendAnswerDropped(const OrderedJson& command, const std::string& key) {
  CustomMethodByCallBackAndKey(command, key, [](const std::string& text) { ReadAnswer<VornAdResultsData>(text); });
}

// ---- initialisation, debug, account, strategy and app events ------------------------------

void VornBriselManager::ShowDebugLog(bool show) {
  SendFireAndForget(Command("showDebugLog", {{"showDebugLog", show}}));
}

void VornBriselManager::ShowDebugPage() { SendFireAndForget(Command("showDebugPage")); }

void VornBriselManager::BriselInit(CallBack<VornResultsData> callBack, bool canDebug) {
  SendAnswered(Command("briselInit", {{"canDebug", canDebug}}), std::move(callBack));
}

void VornBriselManager::HalvikInit(CallBack<VornResultsData> callBack) {
  SendAnswered(Command("halvikInit"), std::move(callBack));
}

void VornBriselManager::Logout(CallBack<VornResultsData> callBack) {
  SendAnswered(Command("logout"), std::move(callBack));
}

// eventName is sent even when absent, as null, but eventValue is left out when it is absent or
// empty. ReportAppEvent("start", "") therefore sends eventName alone.
void VornBriselManager::ReportAppEvent(const Text& eventName, const Text& eventValue) {
  OrderedJson command = Command("reportAppEvent", {{"eventName", TextValue(eventName)}});
  if (eventValue && !eventValue->empty()) command["eventValue"] = *eventValue;
  SendFireAndForget(command);
}

void VornBriselManager::QueryEventValue(const Text& eventName, CallBack<VornQueryEventValueData> callBack) {
  SendAnswered(Command("queryEventValue", {{"eventName", TextValue(eventName)}}), std::move(callBack));
}

void VornBriselManager::GetUserInfo(CallBack<VornUserBeanData> callBack) {
  SendAnswered(Command("getUserInfo"), std::move(callBack));
}

// The command name differs from the method name: the service knows this request as
// "startRetrieveInviter".
void VornBriselManager::GetRetrieveInviter(CallBack<VornUserBeanData> callBack) {
  SendAnswered(Command("startRetrieveInviter"), std::move(callBack));
}

// initialCoin is fixed at 0 and cannot be set by the caller. The source key is added just when a
// source is given; an empty source is still sent, unlike an empty eventValue in ReportAppEvent.
void VornBriselManager::RegisterVisitor(const Text& source, CallBack<VornUserBeanData> callBack) {
  OrderedJson command = Command("registerVisitor", {{"initialCoin", 0}});
  if (source) command["source"] = *source;
  SendAnswered(command, std::move(callBack));
}

void VornBriselManager::StartBindAccount(const Text& msgrCode, CallBack<VornUserBeanData> callBack) {
  SendAnswered(Command("startBindAccount", {{"msgrCode", TextValue(msgrCode)}}), std::move(callBack));
}

// Sends the same msgrCode parameter as StartBindAccount and receives the same record type; the
// command name alone separates registering from binding.
void VornBriselManager::RegisterWithMessenger(const Text& msgrCode, CallBack<VornUserBeanData> callBack) {
  SendAnswered(Command("registerWithMessenger", {{"msgrCode", TextValue(msgrCode)}}), std::move(callBack));
}

void VornBriselManager::MessengerLogin(CallBack<VornMessengerLoginData> callBack) {
  SendAnswered(Command("messengerLogin"), std::move(callBack));
}

void VornBriselManager::GetStrategyConfig(CallBack<VornStrategyConfigData> callBack) {
  SendAnswered(Command("getStrategyConfig"), std::move(callBack));
}

// No answer is taken, so returning from this call does not show that the new strategy was
// accepted.
void VornBriselManager::ChangerStrategyId(const Text& strategyId) {
  SendFireAndForget(Command("changerStrategyId", {{"strategyId", TextValue(strategyId)}}));
}

// ---- missions, assets, piggy banks and withdrawals ----------------------------------------

void VornBriselManager::DoMission(const Text& missionId, double amount,
                                  CallBack<VornNormalMissionResultData> callBack) {
  SendAnswered(Command("doMission", {{"missionId", TextValue(missionId)}, {"amount", amount}}), std::move(callBack));
}

// Identifies the mission run by a tid where DoMission sends an amount; the answer type is the
// same. VornAdResultsData has a field of that name.
void VornBriselManager::DoCustomRulesMission(const Text& missionId, const Text& tid,
                                             CallBack<VornNormalMissionResultData> callBack) {
  SendAnswered(Command("doCustomRulesMission", {{"missionId", TextValue(missionId)}, {"tid", TextValue(tid)}}),
               std::move(callBack));
}

void VornBriselManager::QueryAssetInfo(CallBack<VornNormalAssetsInfoData> callBack) {
  SendAnswered(Command("queryAssetInfo"), std::move(callBack));
}

// Needs just the mission id, while WithdrawNew also sends the payee's identity details; both
// answer with VornWithdrawData.
void VornBriselManager::ExtremeWithdrawNew(const Text& missionId, CallBack<VornWithdrawData> callBack) {
  SendAnswered(Command("extremeWithdrawNew", {{"missionId", TextValue(missionId)}}), std::move(callBack));
}

// Personal details left absent are sent as null and are not checked here, so whether they are
// required is for the service to decide.
void VornBriselManager::WithdrawNew(const Text& missionId, const Text& realName, const Text& cardId,
                                    const Text& phoneNumber, CallBack<VornWithdrawData> callBack) {
  SendAnswered(Command("withdrawNew", {{"missionId", TextValue(missionId)},
                                       {"realName", TextValue(realName)},
                                       {"cardId", TextValue(cardId)},
                                       {"phoneNumber", TextValue(phoneNumber)}}),
               std::move(callBack));
}

// Same parameters as DoMission, but a different command and a different answer type, so the two
// are not interchangeable.
void VornBriselManager::Transform(const Text& missionId, double amount,
                                  CallBack<VornNormalTransformResultData> callBack) {
  SendAnswered(Command("transform", {{"missionId", TextValue(missionId)}, {"amount", amount}}), std::move(callBack));
}

// An empty missionList is sent as [], not dropped.
void VornBriselManager::QueryProgress(const std::vector<std::string>& missionList,
                                      CallBack<VornNormalMissionsProgressData> callBack) {
  SendAnswered(Command("queryProgress", {{"missionList", TextArray(missionList)}}), std::move(callBack));
}

void VornBriselManager::QueryPiggyBankList(CallBack<VornQueryPiggyBankListData> callBack) {
  SendAnswered(Command("queryPiggyBankList"), std::move(callBack));
}

// The answer is the plain base record, so it tells success or failure and carries no withdrawal
// details, unlike WithdrawNew.
void VornBriselManager::PiggyBankWithdraw(int32_t piggyBankId, CallBack<VornResultsData> callBack) {
  SendAnswered(Command("piggyBankWithdraw", {{"piggyBankId", piggyBankId}}), std::move(callBack));
}

void VornBriselManager::StartRequestMsgrWithdraw(const Text& missionId, const Text& comment,
                                                 CallBack<VornWithdrawBeanData> callBack) {
  SendAnswered(
      Command("startRequestMsgrWithdraw", {{"missionId", TextValue(missionId)}, {"comment", TextValue(comment)}}),
      std::move(callBack));
}

void VornBriselManager::StartQueryWithdraw(CallBack<VornWithdrawMissionsBeanData> callBack) {
  SendAnswered(Command("startQueryWithdraw"), std::move(callBack));
}

// The four texts are passed on as given, with null for an absent one; no account or channel format
// is checked before sending.
void VornBriselManager::GlobalWithdraw(const Text& missionId, const Text& payeeAccount, const Text& walletChannel,
                                       const Text& payeeName, CallBack<VornWithdrawData> callBack) {
  SendAnswered(Command("globalWithdraw", {{"missionId", TextValue(missionId)},
                                          {"payeeAccount", TextValue(payeeAccount)},
                                          {"walletChannel", TextValue(walletChannel)},
                                          {"payeeName", TextValue(payeeName)}}),
               std::move(callBack));
}

// ---- invitations --------------------------------------------------------------------------

void VornBriselManager::GenShareUrl(const Text& uid, CallBack<VornGenShareUrlData> callBack) {
  SendAnswered(Command("genShareUrl", {{"uid", TextValue(uid)}}), std::move(callBack));
}

void VornBriselManager::GetInstallParams(CallBack<VornGetInstallParamsData> callBack) {
  SendAnswered(Command("getInstallParams"), std::move(callBack));
}

void VornBriselManager::GetSectInfo(CallBack<VornGetSectInfoData> callBack) {
  SendAnswered(Command("getSectInfo"), std::move(callBack));
}

// The level goes out as a number, although VornApprenticeListData holds its level as text; convert
// before comparing the two.
void VornBriselManager::GetApprenticeList(int32_t level, CallBack<VornGetApprenticeListData> callBack) {
  SendAnswered(Command("getApprenticeList", {{"level", level}}), std::move(callBack));
}

void VornBriselManager::GetApprenticeInfo(const Text& apprenticeId, CallBack<VornGetApprenticeInfoData> callBack) {
  SendAnswered(Command("getApprenticeInfo", {{"apprenticeId", TextValue(apprenticeId)}}), std::move(callBack));
}

// Easily confused with GetContribution: this one sends an integer action, that one a student's
// uid, and both answer with VornContributionData, so the compiler cannot tell a mixed-up callback.
void VornBriselManager::GenContribution(int32_t action, CallBack<VornContributionData> callBack) {
  SendAnswered(Command("genContribution", {{"action", action}}), std::move(callBack));
}

void VornBriselManager::GetContribution(const Text& studentUid, CallBack<VornContributionData> callBack) {
  SendAnswered(Command("getContribution", {{"studentUid", TextValue(studentUid)}}), std::move(callBack));
}

void VornBriselManager::GetInviteAward(int32_t count, CallBack<VornAwardInfoData> callBack) {
  SendAnswered(Command("getInviteAward", {{"count", count}}), std::move(callBack));
}

void VornBriselManager::GetInviteAwardList(CallBack<VornGetInviteAwardListData> callBack) {
  SendAnswered(Command("getInviteAwardList"), std::move(callBack));
}

void VornBriselManager::BindInviter(const Text& uid, CallBack<VornResultsData> callBack) {
  SendAnswered(Command("bindInviter", {{"uid", TextValue(uid)}}), std::move(callBack));
}

// Takes no amount, so the caller cannot limit how much is transformed.
void VornBriselManager::TransformContribution(CallBack<VornTransformInfoData> callBack) {
  SendAnswered(Command("transformContribution"), std::move(callBack));
}

// ---- privacy and compliance ---------------------------------------------------------------

void VornBriselManager::JumpToUserAgreement() { SendFireAndForget(Command("jumpToUserAgreement")); }

void VornBriselManager::JumpToPrivacyPolicy() { SendFireAndForget(Command("jumpToPrivacyPolicy")); }

// Several keys can be asked for in one command, whereas SavePrivacyData stores a single pair per
// call.
void VornBriselManager::QueryPrivacyData(const std::vector<std::string>& keys,
                                         CallBack<VornPrivacyInfosData> callBack) {
  SendAnswered(Command("queryPrivacyData", {{"queryKeys", TextArray(keys)}}), std::move(callBack));
}

// The parameter keys are saveKey and saveValue, not the queryKeys of the reading command. Absent
// text is sent as null, so a null value can reach the service.
void VornBriselManager::SavePrivacyData(const Text& key, const Text& value, CallBack<VornResultsData> callBack) {
  SendAnswered(Command("savePrivacyData", {{"saveKey", TextValue(key)}, {"saveValue", TextValue(value)}}),
               std::move(callBack));
}

void VornBriselManager::ShowHealthGamePage(CallBack<VornResultsData> callBack) {
  SendAnswered(Command("showHealthGamePage"), std::move(callBack));
}

// This and the three requests below share one record type, so the type of a record does not show
// which request it answers.
void VornBriselManager::GetGameComplianceInfo(CallBack<VornAntiAddictionResultsData> callBack) {
  SendAnswered(Command("getGameComplianceInfo"), std::move(callBack));
}

// The picture arrives as Base64 text in getAgeTipsIcon; getAgeTipsIconBytes on the record decodes
// it.
void VornBriselManager::GetAgeTipsIconInfo(CallBack<VornAntiAddictionResultsData> callBack) {
  SendAnswered(Command("getAgeTipsIconInfo"), std::move(callBack));
}

void VornBriselManager::RealName(CallBack<VornAntiAddictionResultsData> callBack) {
  SendAnswered(Command("realName"), std::move(callBack));
}

void VornBriselManager::GetUserRealNameInfo(CallBack<VornAntiAddictionResultsData> callBack) {
  SendAnswered(Command("getUserRealNameInfo"), std::move(callBack));
}

// ---- reports and customer service ---------------------------------------------------------

void VornBriselManager::ReportBindEvent() { SendFireAndForget(Command("reportBindEvent")); }
// Like its neighbours, a report with no parameters: the command name is the whole message, and no
// result comes back.
void VornBriselManager::ReportOpenShare() { SendFireAndForget(Command("reportOpenShare")); }
void VornBriselManager::ReportStartShare() { SendFireAndForget(Command("reportStartShare")); }
void VornBriselManager::ReportShowShare() { SendFireAndForget(Command("reportShowShare")); }
void VornBriselManager::ReportShareSuccess() { SendFireAndForget(Command("reportShareSuccess")); }
void VornBriselManager::ReportCustomRetention() { SendFireAndForget(Command("reportCustomRetention")); }
void VornBriselManager::ReportGameMatch() { SendFireAndForget(Command("reportGameMatch")); }

void VornBriselManager::ReportStartPlay(const Text& name) {
  SendFireAndForget(Command("reportStartPlay", {{"eventName", TextValue(name)}}));
}

// The keys differ from the parameter names: name is sent as eventName and duration as timeS. The
// duration goes out unconverted.
void VornBriselManager::ReportEndPlay(const Text& name, const Text& result, int32_t duration) {
  SendFireAndForget(
      Command("reportEndPlay", {{"eventName", TextValue(name)}, {"result", TextValue(result)}, {"timeS", duration}}));
}

// The value is sent under "amount", as in the other resource and withdrawal reports. Source is
// sent here but not by ReportResourceUsed.
void VornBriselManager::ReportResourceRequired(const Text& resourceType, double value, const Text& source) {
  SendFireAndForget(
      Command("reportResourceRequired",
              {{"resourceType", TextValue(resourceType)}, {"amount", value}, {"source", TextValue(source)}}));
}

void VornBriselManager::ReportResourceUsed(const Text& resourceType, double value) {
  SendFireAndForget(Command("reportResourceUsed", {{"resourceType", TextValue(resourceType)}, {"amount", value}}));
}

// taskId goes out as missionId, the key that the withdrawal commands use too.
void VornBriselManager::ReportWithDraw(const Text& taskId, double value) {
  SendFireAndForget(Command("reportWithDraw", {{"missionId", TextValue(taskId)}, {"amount", value}}));
}

void VornBriselManager::ReportWithDrawFail(const Text& taskId, double value, const Text& type,
                                           const Text& description) {
  // Repeats the two parameters of ReportWithDraw and adds the reason; type is renamed to
  // missionType on the way.
  SendFireAndForget(Command("reportWithDrawFail", {{"missionId", TextValue(taskId)},
                                                   {"amount", value},
                                                   {"missionType", TextValue(type)},
                                                   {"description", TextValue(description)}}));
}

void VornBriselManager::ReportAdSceneShow(const Text& sceneId) {
  SendFireAndForget(Command("reportAdSceneShow", {{"sceneId", TextValue(sceneId)}}));
}

void VornBriselManager::EnterHelpdesk(const Text& domain, const Text& appKey, const Text& appId) {
  SendFireAndForget(Command(
      "enterHelpdesk", {{"domain", TextValue(domain)}, {"appKey", TextValue(appKey)}, {"appId", TextValue(appId)}}));
}

// Unlike the other reports here, this one reads the answer and logs a failure. The parameters are
// nested under eventDatas as the JSON value they already are, not turned into a string.
void VornBriselManager::ReportCustomEvent(const Text& evnetName, const OrderedJson& paramsData) {
  SendAnswerLogged(Command("reportCustomEvent", {{"eventName", TextValue(evnetName)}, {"eventDatas", paramsData}}));
}

// ---- ads ----------------------------------------------------------------------------------

bool VornBriselManager::IsReadyByAD(int32_t type) {
  // Waits for the reply on the calling thread, so the result can be used at once.
  std::string text = CustomMethodByString(VornAdCallData::CreateByIsReady(type));
  std::shared_ptr<VornCommonResultsData> record = GetCallBackResultsData<VornCommonResultsData>(text);
  // A missing record counts as not ready, which makes an unusable reply mean "do not show an ad".
  return record != nullptr && record->valueBool;
}

// Shorthand for the common command event; the overload with a key does the work.
void VornBriselManager::ShowAd(const OrderedJson& adCallData, CallBack<VornAdResultsData> callBack) {
  ShowAd(Brisel_customMethod, adCallData, std::move(callBack));
}

void VornBriselManager::ShowAd(const std::string& key, const OrderedJson& adCallData,
                               CallBack<VornAdResultsData> callBack) {
  // Mode ad answered: no `originalData`, no failure log.
  auto pending = std::make_shared<CallBack<VornAdResultsData>>(std::move(callBack));
  // Copies of this lambda share one callback through the pointer, so the first readable answer
  // takes it and later ones find it empty.
  CustomMethodByCallBackAndKey(adCallData, key, [pending](const std::string& text) {
    std::shared_ptr<VornAdResultsData> record = ReadAnswer<VornAdResultsData>(text);
    // An answer that gives no record leaves the callback in place for a later readable one.
    if (!record) return;
    // The callback is taken out and cleared before it is called, so a requester that shows another
    // ad, or a second answer to this command, cannot run it twice. The clearing is explicit
    // because a moved-from callback need not be empty.
    CallBack<VornAdResultsData> requester = std::move(*pending);
    *pending = nullptr;
    // Read beforehand because the record is moved in the same call, and the order in which
    // arguments are evaluated is not fixed.
    const bool ok = record->ret;
    if (requester) requester(ok, std::move(record));
  });
}

void VornBriselManager::HideNativeAd() {
  SendAnswerDropped(VornAdCallData::CreateByHideNativeAd(), Brisel_customMethod);
}

// The builder leaves out the ad type, so it is added here. An empty key falls back to the common
// command event; another key should match the event used to show the ad.
void VornBriselManager::HideAd(int32_t adsType, const std::string& key) {
  OrderedJson command = VornAdCallData::CreateByHideAd();
  command["adType"] = adsType;
  SendAnswerDropped(command, key);
}

}  // namespace Vorn

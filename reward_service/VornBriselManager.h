#pragma once
// The one gateway to the native reward and account service. Every request becomes a JSON command
// (VornJsonCallData), goes to the native layer through the platform bridge's custom methods, and
// its answer, which names the same `callBackName`, is read into a result record and handed to the
// requester. The platform bridge keeps the waiting handlers and removes one before running it, so
// a requester is called back at most once; an answer that is not a JSON object is logged and
// dropped. Nothing in the system calls the gateway yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornDebug.h"
#include "framework/VornInstance.h"
#include "framework/VornJson.h"
#include "reward_service/VornAdResultsData.h"
#include "reward_service/VornAntiAddictionResultsData.h"
#include "reward_service/VornAwardInfoData.h"
#include "reward_service/VornCommonResultsData.h"
#include "reward_service/VornContributionData.h"
#include "reward_service/VornGenShareUrlData.h"
#include "reward_service/VornGetApprenticeInfoData.h"
#include "reward_service/VornGetApprenticeListData.h"
#include "reward_service/VornGetInstallParamsData.h"
#include "reward_service/VornGetInviteAwardListData.h"
#include "reward_service/VornGetSectInfoData.h"
#include "reward_service/VornMessengerLoginData.h"
#include "reward_service/VornNormalAssetsInfoData.h"
#include "reward_service/VornNormalMissionResultData.h"
#include "reward_service/VornNormalMissionsProgressData.h"
#include "reward_service/VornNormalTransformResultData.h"
#include "reward_service/VornPrivacyInfosData.h"
#include "reward_service/VornQueryEventValueData.h"
#include "reward_service/VornQueryPiggyBankListData.h"
#include "reward_service/VornResultsData.h"
#include "reward_service/VornStrategyConfigData.h"
#include "reward_service/VornTransformInfoData.h"
#include "reward_service/VornUserBeanData.h"
#include "reward_service/VornWithdrawBeanData.h"
#include "reward_service/VornWithdrawData.h"
#include "reward_service/VornWithdrawMissionsBeanData.h"

namespace Vorn {

class VornBriselManager : public VornInstance<VornBriselManager> {
  friend class VornInstance<VornBriselManager>;

 public:
  // Event name of every command answered later or not at all (and of an empty event name).
  static inline const std::string Brisel_customMethod = "Brisel_customMethod";
  // Event name of the synchronous queries.
  static inline const std::string Brisel_customMethodByString = "Brisel_customMethodByString";

  using Text = std::optional<std::string>;
  using TextCallBack = std::function<void(const std::string&)>;
  // A requester: the answer's `ret` and its record.
  template <class T> using CallBack = std::function<void(bool, std::shared_ptr<T>)>;

  void InitData() override {}

  // ---- sending ----------------------------------------------------------------------------
  void CustomMethodByCallBackAndKey(const OrderedJson& jsonData, const std::string& key, TextCallBack callBack);
  void CustomMethodByCallBack(const OrderedJson& jsonData, TextCallBack callBack);
  std::string CustomMethodByStringAndKey(const OrderedJson& jsonData, const std::string& key);
  std::string CustomMethodByString(const OrderedJson& jsonData);

  // A new record read from an answer text; nullptr when the text is not a JSON object.
  template <class T> static std::shared_ptr<T> GetCallBackResultsData(const std::string& data) {
    auto record = std::make_shared<T>();
    if (!VornJson::FromJson(data, *record, VornJsonMode::FieldMapping)) return nullptr;
    return record;
  }

  // ---- initialisation, debug, account, strategy and app events ----------------------------
  void ShowDebugLog(bool show);
  void ShowDebugPage();
  void BriselInit(CallBack<VornResultsData> callBack, bool canDebug);
  void HalvikInit(CallBack<VornResultsData> callBack);
  void Logout(CallBack<VornResultsData> callBack);
  void ReportAppEvent(const Text& eventName, const Text& eventValue);
  void QueryEventValue(const Text& eventName, CallBack<VornQueryEventValueData> callBack);
  void GetUserInfo(CallBack<VornUserBeanData> callBack);
  void GetRetrieveInviter(CallBack<VornUserBeanData> callBack);
  void RegisterVisitor(const Text& source, CallBack<VornUserBeanData> callBack);
  void StartBindAccount(const Text& msgrCode, CallBack<VornUserBeanData> callBack);
  void RegisterWithMessenger(const Text& msgrCode, CallBack<VornUserBeanData> callBack);
  void MessengerLogin(CallBack<VornMessengerLoginData> callBack);
  void GetStrategyConfig(CallBack<VornStrategyConfigData> callBack);
  void ChangerStrategyId(const Text& strategyId);

  // ---- missions, assets, piggy banks and withdrawals --------------------------------------
  void DoMission(const Text& missionId, double amount, CallBack<VornNormalMissionResultData> callBack);
  void DoCustomRulesMission(const Text& missionId, const Text& tid, CallBack<VornNormalMissionResultData> callBack);
  void QueryAssetInfo(CallBack<VornNormalAssetsInfoData> callBack);
  void ExtremeWithdrawNew(const Text& missionId, CallBack<VornWithdrawData> callBack);
  void WithdrawNew(const Text& missionId, const Text& realName, const Text& cardId, const Text& phoneNumber,
                   CallBack<VornWithdrawData> callBack);
  void Transform(const Text& missionId, double amount, CallBack<VornNormalTransformResultData> callBack);
  void QueryProgress(const std::vector<std::string>& missionList, CallBack<VornNormalMissionsProgressData> callBack);
  void QueryPiggyBankList(CallBack<VornQueryPiggyBankListData> callBack);
  void PiggyBankWithdraw(int32_t piggyBankId, CallBack<VornResultsData> callBack);
  void StartRequestMsgrWithdraw(const Text& missionId, const Text& comment, CallBack<VornWithdrawBeanData> callBack);
  void StartQueryWithdraw(CallBack<VornWithdrawMissionsBeanData> callBack);
  void GlobalWithdraw(const Text& missionId, const Text& payeeAccount, const Text& walletChannel, const Text& payeeName,
                      CallBack<VornWithdrawData> callBack);

  // ---- invitations ------------------------------------------------------------------------
  void GenShareUrl(const Text& uid, CallBack<VornGenShareUrlData> callBack);
  void GetInstallParams(CallBack<VornGetInstallParamsData> callBack);
  void GetSectInfo(CallBack<VornGetSectInfoData> callBack);
  void GetApprenticeList(int32_t level, CallBack<VornGetApprenticeListData> callBack);
  void GetApprenticeInfo(const Text& apprenticeId, CallBack<VornGetApprenticeInfoData> callBack);
  void GenContribution(int32_t action, CallBack<VornContributionData> callBack);
  void GetContribution(const Text& studentUid, CallBack<VornContributionData> callBack);
  void GetInviteAward(int32_t count, CallBack<VornAwardInfoData> callBack);
  void GetInviteAwardList(CallBack<VornGetInviteAwardListData> callBack);
  void BindInviter(const Text& uid, CallBack<VornResultsData> callBack);
  void TransformContribution(CallBack<VornTransformInfoData> callBack);

  // ---- privacy and compliance -------------------------------------------------------------
  void JumpToUserAgreement();
  void JumpToPrivacyPolicy();
  void QueryPrivacyData(const std::vector<std::string>& keys, CallBack<VornPrivacyInfosData> callBack);
  void SavePrivacyData(const Text& key, const Text& value, CallBack<VornResultsData> callBack);
  void ShowHealthGamePage(CallBack<VornResultsData> callBack);
  void GetGameComplianceInfo(CallBack<VornAntiAddictionResultsData> callBack);
  void GetAgeTipsIconInfo(CallBack<VornAntiAddictionResultsData> callBack);
  void RealName(CallBack<VornAntiAddictionResultsData> callBack);
  void GetUserRealNameInfo(CallBack<VornAntiAddictionResultsData> callBack);

  // ---- reports and customer service -------------------------------------------------------
  void ReportBindEvent();
  void ReportOpenShare();
  void ReportStartShare();
  void ReportShowShare();
  void ReportShareSuccess();
  void ReportCustomRetention();
  void ReportGameMatch();
  void ReportStartPlay(const Text& name);
  void ReportEndPlay(const Text& name, const Text& result, int32_t duration);
  void ReportResourceRequired(const Text& resourceType, double value, const Text& source);
  void ReportResourceUsed(const Text& resourceType, double value);
  void ReportWithDraw(const Text& taskId, double value);
  void ReportWithDrawFail(const Text& taskId, double value, const Text& type, const Text& description);
  void ReportAdSceneShow(const Text& sceneId);
  void EnterHelpdesk(const Text& domain, const Text& appKey, const Text& appId);
  // `paramsData` is sent unchanged as `eventDatas`; a failure answer is logged, nobody is called.
  void ReportCustomEvent(const Text& evnetName, const OrderedJson& paramsData);

  // ---- ads --------------------------------------------------------------------------------
  // Whether an ad of the type is ready: the answer's `valueBool`, whatever its `ret`; false when
  // the native text is empty or not a JSON object.
  bool IsReadyByAD(int32_t type);
  void ShowAd(const OrderedJson& adCallData, CallBack<VornAdResultsData> callBack);
  void ShowAd(const std::string& key, const OrderedJson& adCallData, CallBack<VornAdResultsData> callBack);
  void HideNativeAd();
  void HideAd(int32_t adsType, const std::string& key);

 private:
  VornBriselManager();

  // Mode answered: the record gets `originalData`, a failure is logged (debug logging only), and
  // the requester (if any) gets (`ret`, record).
  template <class T> void SendAnswered(const OrderedJson& command, CallBack<T> callBack) {
    auto pending = std::make_shared<CallBack<T>>(std::move(callBack));
    CustomMethodByCallBack(command, [pending](const std::string& text) {
      std::shared_ptr<T> record = ReadAnswer<T>(text);
      if (!record) return;
      record->originalData = text;
      if (!record->ret) VornDebug::LogError(record->GetErrorMessage());
      CallBack<T> requester = std::move(*pending);
      *pending = nullptr;  // a handler run twice calls nobody the second time
      const bool ok = record->ret;
      if (requester) requester(ok, std::move(record));
    });
  }
  template <class T> static std::shared_ptr<T> ReadAnswer(const std::string& text) {
    std::shared_ptr<T> record = GetCallBackResultsData<T>(text);
    if (!record) LogUnreadable(text);
    return record;
  }
  static void LogUnreadable(const std::string& text);
  void SendFireAndForget(const OrderedJson& command);
  void SendAnswerLogged(const OrderedJson& command);
  // Mode answer dropped: the answer is read and discarded.
  void SendAnswerDropped(const OrderedJson& command, const std::string& key);
};

}  // namespace Vorn

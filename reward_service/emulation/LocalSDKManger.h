#pragma once
// Answers the reward service's commands on the device, without the native layer: a command text
// (the envelope read into VornCallData) goes to the handling its `executeName` names, which builds
// a result record from the six Local tables and the records kept in the settings store (one set
// per strategy id) and hands its JSON to the callback waiting under the command's `callBackName`,
// before CustomMethod returns. Nothing in the system calls it; it stands ready for a caller that
// wants the service offline.
//
// Every command that waits for an answer gets one: a name without handling, or a handler that
// cannot finish (no strategy selected, a per-strategy list too short), is answered with `ret`
// false and the command's `callBackName`. Only "SDKInit", "briselInit" and "reportAppEvent" are
// never answered.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "framework/VornInstance.h"
#include "framework/VornJson.h"
#include "reward_service/VornCallData.h"
#include "reward_service/VornNormalAssetsInfoData.h"
#include "reward_service/VornNormalMissionResultData.h"
#include "reward_service/VornNormalMissionsProgressData.h"
#include "reward_service/VornPrivacyInfosData.h"
#include "reward_service/VornQueryPiggyBankListData.h"
#include "reward_service/VornResultsData.h"
#include "reward_service/VornStrategyConfigData.h"
#include "reward_service/VornUserBeanData.h"
#include "reward_service/VornUserReportAppEventData.h"
#include "shell/datatable/VornLocalAssetInfo.h"
#include "shell/datatable/VornLocalExchangeInfo.h"
#include "shell/datatable/VornLocalMissionInfo.h"
#include "shell/datatable/VornLocalPiggyBankInfo.h"
#include "shell/datatable/VornLocalStrategyInfo.h"
#include "shell/datatable/VornLocalWithdrawalInfo.h"

namespace Vorn {

class LocalSDKManger : public VornInstance<LocalSDKManger> {
 public:
  using TextCallBack = std::function<void(const std::string&)>;

  // Tests make their own emulators; the program would use Instance().
  LocalSDKManger() = default;

  std::map<std::string, TextCallBack> mCallBacks;

  // Key formats of the stored records ({0}: StrategyId in decimal).
  static inline const std::string Local_QueryProgress = "local_queryProgress_{0}";
  static inline const std::string Local_StartQueryWithdraw = "local_startQueryWithdraw_{0}";
  static inline const std::string Local_QueryPiggyBankList = "local_queryPiggyBankList_{0}";
  static inline const std::string Local_QueryAssetInfo = "local_queryAssetInfo_{0}";
  static inline const std::string Local_UserData = "local_userData_{0}";
  static inline const std::string Local_ReportAppEvent = "local_reportAppEvent_{0}";
  static inline const std::string Local_PrivacyInfosData = "local_PrivacyInfosData_{0}";
  // Edit settings that DataRecovery moves into the selected strategy's records.
  static inline const std::string Edit_QueryProgress = "edit_queryProgress";
  static inline const std::string Edit_StartQueryWithdraw = "edit_startQueryWithdraw";
  static inline const std::string Edit_QueryPiggyBankList = "edit_queryPiggyBankList";
  static inline const std::string Edit_QueryAssetInfo = "edit_queryAssetInfo";
  static inline const std::string Edit_UserData = "edit_userData";
  static inline const std::string Edit_ReportAppEvent = "edit_reportAppEvent";

  // Event names whose reports add one instead of setting the reported value.
  std::vector<std::string> ReportAppEventKeyByAdd{"game_play"};

  // The strategy configuration as written at its first use in this run. It is never rebuilt
  // during the run: neither "changerStrategyId" nor "guideInitData" clears it, so after a change
  // of strategy the configuration still carries the first strategy's id and values until the
  // program starts again.
  std::optional<std::string> mStrategyConfigJson;
  // The selected strategy; 0 means none selected.
  int StrategyId = 0;

  std::vector<Main::VornLocalAssetInfo> assetInfo;
  std::vector<Main::VornLocalExchangeInfo> exchangeInfo;
  std::vector<Main::VornLocalMissionInfo> missionInfo;
  std::vector<Main::VornLocalPiggyBankInfo> piggybankInfo;
  std::vector<Main::VornLocalStrategyInfo> strategyInfos;
  std::vector<Main::VornLocalWithdrawalInfo> withdrawalInfo;

  // Amounts beyond this (and negative or non-finite ones) are refused by the commands that move
  // stock, so no stock goes below zero or is made from a bad number.
  static constexpr double kMaxAmount = 1e9;

  void InitData() override { mCallBacks.clear(); }
  // Copies every row of the six Local tables (loaded at start-up), in table order.
  void Init();

  // ---- commands ---------------------------------------------------------------------------
  // Reads the text as a command; a text that is not a command JSON object is logged and dropped.
  void CustomMethod(const std::string& param, TextCallBack callBack);
  void CustomMethod(const VornCallData& jsonData, TextCallBack callBack);
  // The synchronous queries ("isReady", "isReadyByAD", "getEmoTestAB"): the answer's JSON.
  std::string CustomMethodByString(const std::string& param);
  std::string CustomMethodByString(const VornCallData& jsonData);

  // ---- answers ----------------------------------------------------------------------------
  // A missing callback registers nothing; otherwise it replaces any callback of the same name.
  void AddCallBack(const std::string& registerName, TextCallBack callBack);
  // Hands the record's JSON to the callback waiting under its callBackName, which is removed
  // first, so a callback is called at most once. Nobody waiting: nothing happens.
  template <VornJsonModel T> void DoActionCallBack(const T& retData) {
    DeliverJson(retData.callBackName.value_or(""), VornJson::ToJson(retData, VornJsonMode::FieldMapping));
  }
  // `ret` true and the command's callBackName.
  void DoAllBack(const VornCallData& callData);
  // `ret` false, `code` -1, the command's callBackName and the message.
  void DoFailBack(const VornCallData& callData, const std::string& message);

  // ---- strategy ---------------------------------------------------------------------------
  // The Index of the selected strategy's row (0 when no row has its id); none while no strategy
  // is selected (the failure text is then in mFailure).
  std::optional<int> StrategyIndex();
  // The list element of the selected strategy; none when there is no strategy or the list has
  // no element at its index.
  std::optional<int> GetStrategyValue(const std::vector<int32_t>& value);
  std::optional<float> GetStrategyValue(const std::vector<float>& value);
  // A new configuration record each call; nullptr when it cannot be built (mFailure says why).
  std::shared_ptr<VornStrategyConfigData> GetStrategyConfigData();

  // 11 characters drawn uniformly from 0-9, A-Z, a-z.
  static std::string GetRandomCode();

  // ---- stored records ---------------------------------------------------------------------
  // The text setting read into a new T; none when absent, empty or unreadable (logged).
  template <VornJsonModel T> std::shared_ptr<T> GetUserData(const std::string& key) {
    std::optional<std::string> text = GetUserText(key);
    if (!text || text->empty()) return nullptr;
    auto record = std::make_shared<T>();
    if (!VornJson::FromJson(*text, *record, VornJsonMode::FieldMapping)) {
      LogUnreadableRecord(key);
      return nullptr;
    }
    return record;
  }
  template <VornJsonModel T> void SetUserData(const std::string& key, const T& value) {
    SetUserText(key, VornJson::ToJson(value, VornJsonMode::FieldMapping));
  }
  void RemoveUserData(const std::string& key);
  // The key format with the current StrategyId.
  std::string RecordKey(const std::string& format) const;

  std::shared_ptr<VornUserReportAppEventData> GetReportAppEvent();
  void SaveReportAppEvent(const VornUserReportAppEventData& data);
  void RemoveReportAppEvent();
  std::shared_ptr<VornUserBeanData> GetReUserData();
  void SaveReUserData(const VornUserBeanData& data);
  void RemoveUserData();
  std::shared_ptr<VornQueryPiggyBankListData> GetPiggyBankData();
  void SavePiggyBankData(const VornQueryPiggyBankListData& data);
  void RemovePiggyBankData();
  std::shared_ptr<VornNormalMissionsProgressData> GetMissionsProgressData();
  void SaveMissionsProgressData(const VornNormalMissionsProgressData& data);
  void RemoveMissionsProgressData();
  std::shared_ptr<VornNormalAssetsInfoData> GetAssetsInfoData();
  void SaveAssetsInfoData(const VornNormalAssetsInfoData& data);
  void RemoveAssetsInfoData();
  std::shared_ptr<VornPrivacyInfosData> GetEXPrivacyInfosData();
  void SavePrivacyInfosData(const VornPrivacyInfosData& data);
  void RemovePrivacyInfosData();

  // ---- assets, exchange and withdrawals ---------------------------------------------------
  // The stored asset record, or a new one (every configured asset at 0), stored; nullptr when
  // the configuration is needed and cannot be built.
  std::shared_ptr<VornNormalAssetsInfoData> GetNormalAssetsInfoData();
  static VornNormalAssetStockData* getNormalAssetStockData(VornNormalAssetsInfoData& info,
                                                           const std::string& assetName);

  // ---- missions and piggy banks -----------------------------------------------------------
  // Same calendar week (Monday to Sunday) of UTC+8.
  static bool IsInSameWeek(const engine::DateTime& dtmS, const engine::DateTime& dtmE);
  void RefreshPiggyBankData();
  bool RefreshProgressByMission();
  std::shared_ptr<VornNormalMissionsProgressData> GetNormalMissionsProgressData();
  std::shared_ptr<VornQueryPiggyBankListData> GetQueryPiggyBankListData();

  // ---- account, events and privacy --------------------------------------------------------
  std::shared_ptr<VornUserBeanData> GetNewUserData(bool hadMsgr, const std::optional<std::string>& callBackName);
  std::shared_ptr<VornPrivacyInfosData> GetAllEXPrivacyInfosData();
  // The device's region as two capitals ("US" when the environment names none).
  static std::string DeviceCountryCode();

  // Why the last handler could not finish.
  std::string mFailure;

 private:
  using Handler = bool (LocalSDKManger::*)(const VornCallData&);
  static const std::map<std::string, Handler>& Handlers();
  void Dispatch(const VornCallData& callData);
  void DeliverJson(const std::string& callBackName, const std::string& json);
  std::optional<std::string> GetUserText(const std::string& key) const;
  void SetUserText(const std::string& key, const std::string& text);
  static void LogUnreadableRecord(const std::string& key);
  bool Fail(const std::string& message);
  void DataRecovery();

  // Handlers: true when answered (or when the command has no answer), false when they could not
  // finish, before anything was answered.
  bool answerDefault(const VornCallData& callData);
  bool answerNothing(const VornCallData& callData);
  bool changerStrategyId(const VornCallData& callData);
  bool showAd(const VornCallData& callData);
  bool guideInitData(const VornCallData& callData);
  bool getStrategyConfig(const VornCallData& callData);
  bool queryAssetInfo(const VornCallData& callData);
  bool transform(const VornCallData& callData);
  bool withdraw(const VornCallData& callData);
  std::shared_ptr<VornNormalMissionResultData> _Withdraw(const VornCallData& callData);
  bool queryProgress(const VornCallData& callData);
  bool doMission(const VornCallData& callData);
  std::shared_ptr<VornNormalMissionResultData> _DoMission(const VornCallData& callData);
  bool queryPiggyBankList(const VornCallData& callData);
  bool piggyBankWithdraw(const VornCallData& callData);
  bool registerVisitor(const VornCallData& callData);
  bool startBindAccount(const VornCallData& callData);
  bool messengerLogin(const VornCallData& callData);
  bool getUserInfo(const VornCallData& callData);
  bool reportAppEvent(const VornCallData& callData);
  bool queryEventValue(const VornCallData& callData);
  bool savePrivacyData(const VornCallData& callData);
  bool queryPrivacyData(const VornCallData& callData);
};

}  // namespace Vorn

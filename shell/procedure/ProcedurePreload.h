#pragma once
// Loads the 28 data tables and the dictionary "Default" of the current language, all at once, and
// hands over to the init-data procedure in the first update after every one has loaded and the
// rows the program cannot run without are there. A load that fails, or a table that lacks such a
// row (a UIFormInfo row for each required form, a GameInfo row for each game id 1-21), is logged
// and offered again through a retry dialog. A dictionary that is missing or does not parse is a
// warning, and the start goes on in English.
#include <any>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "shell/UIFormId.h"
#include "shell/procedure/ProcedureBase.h"

namespace engine {
class LoadDataTableFailureEventArgs;
class LoadDataTableSuccessEventArgs;
class LoadDictionaryFailureEventArgs;
class LoadDictionarySuccessEventArgs;
}  // namespace engine

namespace Vorn::Main {

class ConfirmForm;

class ProcedurePreload : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }
  void OnEnter(engine::ProcedureFsm& procedureOwner) override;
  void OnUpdate(engine::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(engine::ProcedureFsm& procedureOwner, bool isShutdown) override;
  std::string Name() const override { return "ProcedurePreload"; }

  // Asset path -> loaded.
  const std::map<std::string, bool>& LoadedFlags() const { return m_LoadedFlag; }

  static constexpr const char* RetryMessage = "资源加载失败，请重试";
  static constexpr const char* RetryConfirm = "重试";
  static constexpr const char* RetryCancel = "取消";

  // The forms the menus and the match flow open: each needs its UIFormInfo row.
  static inline const std::vector<UIFormId> RequiredForms = {UIFormId::HomeView,
                                                             UIFormId::GameSelectView,
                                                             UIFormId::PauseView,
                                                             UIFormId::DifficultySelectView,
                                                             UIFormId::SettingView,
                                                             UIFormId::GameOverView,
                                                             UIFormId::GameExplainView,
                                                             UIFormId::GameUpdateView,
                                                             UIFormId::IAPLoadingView,
                                                             UIFormId::ShopView,
                                                             UIFormId::MessageView,
                                                             UIFormId::GameReviewView,
                                                             UIFormId::AchievementView,
                                                             UIFormId::ShareView,
                                                             UIFormId::TouchControllerView,
                                                             UIFormId::JoyStickControllerView,
                                                             UIFormId::GameWinView,
                                                             UIFormId::GameCountDownView,
                                                             UIFormId::GameDiceView,
                                                             UIFormId::GameTurnView};
  // Game ids run from 1 to this; each needs its GameInfo row.
  static constexpr int GameCount = 21;

 private:
  void LoadDataTable(const std::string& dataTableName);
  void LoadDictionary(const std::string& dictionaryName);
  void OnLoadDataTableSuccess(const engine::LoadDataTableSuccessEventArgs& e);
  void OnLoadDataTableFailure(const engine::LoadDataTableFailureEventArgs& e);
  void OnLoadDictionarySuccess(const engine::LoadDictionarySuccessEventArgs& e);
  void OnLoadDictionaryFailure(const engine::LoadDictionaryFailureEventArgs& e);
  bool IsMine(const std::any& userData) const;
  // Logs every required row that is missing, naming its table, and offers the retry dialog;
  // false when one is missing.
  bool CheckRequiredRows();
  // One dialog for every failure so far; its button starts the failed loads again.
  void ShowRetry();
  void Retry();

  std::map<std::string, bool> m_LoadedFlag;
  // Failed loads: asset path -> table name ("" for the dictionary).
  std::map<std::string, std::string> failed_;
  std::map<std::string, std::string> tableOfAsset_;
  bool retryShown_ = false;
  // The tables' and the dictionary's load events, while the procedure is current.
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main

/*
 * Starts the loads in OnEnter, lets their events keep the books, and has OnUpdate watch the
 * result. Three maps keyed by asset path hold the state: m_LoadedFlag says what must still become
 * true, tableOfAsset_ which table a path belongs to, and failed_ what Retry has to read again. The
 * loads carry this object as user data, and the handlers ignore events that carry anything else. A
 * failed load leaves its flag false, which holds OnUpdate back until a retry succeeds.
 */
#include "shell/procedure/ProcedurePreload.h"

#include <functional>
#include <typeindex>

#include "engine/app/DataTableComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LoadDataTableFailureEventArgs.h"
#include "engine/app/LoadDataTableSuccessEventArgs.h"
#include "engine/app/LoadDictionaryFailureEventArgs.h"
#include "engine/app/LoadDictionarySuccessEventArgs.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/ProcedureComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "framework/AssetUtility.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/DataRowRegistry.h"
#include "shell/datatable/DataTableExtension.h"
#include "shell/datatable/VornDataTableNameList.h"
#include "shell/datatable/VornGameInfo.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedure/ProcedureInitData.h"
#include "shell/procedure/UpdateResourceEventArgs.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/LoadingLayer.h"

namespace Vorn::Main {

namespace {
constexpr const char* kColor = "FFCC00";
constexpr const char* kOkColor = "3CE310";
}  // namespace

// The pointer form of any_cast gives null for empty or foreign user data instead of throwing. It
// matches the exact type ProcedurePreload* only, so a load that passed a base class pointer would
// not be recognised.
bool ProcedurePreload::IsMine(const std::any& userData) const {
  const auto* p = std::any_cast<ProcedurePreload*>(&userData);
  return p && *p == this;
}

void ProcedurePreload::OnEnter(engine::ProcedureFsm& procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  engine::EventComponent* events = GameEntry::Event;
  // The handlers are in place before the first load starts, so a result fired during a load call
  // is heard too.
  subscriptions_.Add(events, this, &ProcedurePreload::OnLoadDataTableSuccess);
  subscriptions_.Add(events, this, &ProcedurePreload::OnLoadDataTableFailure);
  subscriptions_.Add(events, this, &ProcedurePreload::OnLoadDictionarySuccess);
  subscriptions_.Add(events, this, &ProcedurePreload::OnLoadDictionaryFailure);
  // A new entry starts from empty books; flags left from an earlier one would count as loaded.
  m_LoadedFlag.clear();
  failed_.clear();
  tableOfAsset_.clear();
  retryShown_ = false;
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::LoadResource);
  Vorn::VornDebug::Log("PreLoadResourcesStar", kColor);
  for (std::string_view name : VornDataTableNameList::DataTableNames) LoadDataTable(std::string(name));
  LoadDictionary("Default");
  Vorn::VornDebug::Log("PreLoadResourcesEnd", kColor);
  if (GameEntry::Setting) GameEntry::Setting->Save();
}

void ProcedurePreload::OnUpdate(engine::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  // One false flag, whether the load is still running or has failed, ends this update.
  for (const auto& [path, loaded] : m_LoadedFlag)
    if (!loaded) return;
  // Reached only when all flags are true. A missing row sets the flag of its table back to false,
  // so the following updates stop at the loop above instead of logging the same error every frame.
  if (!CheckRequiredRows()) return;
  Vorn::VornDebug::Log("资源加载完成", kColor);
  Vorn::VornDebug::Log("进入非热更流程", kColor);
  // Nothing else ends the loading layer: its bar closes and then the layer goes. With a game
  // server (updatable resources) that is the close stage, which also reports the device's
  // properties; a package build makes no network call at all, so its layer just hides.
  const bool package = !GameEntry::Resource || GameEntry::Resource->resourceMode() == engine::ResourceMode::Package;
  engine::GameObject* root = GameEntry::Procedure ? GameEntry::Procedure->gameObject() : nullptr;
  // The callback captures the mode and the root object but not this, so it does not depend on the
  // procedure still being current when it runs.
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::LoadResourceFinish,
                                std::function<void()>([package, root] {
                                  if (!package) {
                                    UpdateResourceEventArgs::Fire(nullptr, UpdateResourceEventType::CloseLoading);
                                  } else if (root) {
                                    if (auto* layer = root->GetComponentInChildren<LoadingLayer>(true)) layer->Hide();
                                  }
                                }));
  ChangeState<ProcedureInitData>(procedureOwner);
}

void ProcedurePreload::OnLeave(engine::ProcedureFsm& procedureOwner, bool isShutdown) {
  // A result that arrives after this can no longer change the maps or open a dialog.
  subscriptions_.Clear();
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedurePreload::LoadDataTable(const std::string& dataTableName) {
  const Vorn::VornLoadType loadType =
      GameEntry::VornConfig ? GameEntry::VornConfig->GetLoadType() : Vorn::VornLoadType::Bytes;
  const std::string path = Vorn::AssetUtility::GetDataTableAsset(dataTableName, loadType);
  // The flag is entered before the load call, so OnUpdate waits for this path from the start and a
  // success within the call is not overwritten with false afterwards.
  m_LoadedFlag.emplace(path, false);
  tableOfAsset_[path] = dataTableName;
  DataTableExtension::LoadDataTable(GameEntry::DataTable, &dataTableName, path, this);
}

void ProcedurePreload::LoadDictionary(const std::string& dictionaryName) {
  const std::string path = Vorn::AssetUtility::GetDictionaryAsset(dictionaryName, Vorn::VornLoadType::Json);
  m_LoadedFlag.emplace(path, false);
  tableOfAsset_[path] = "";
  Vorn::VornDebug::Log(path, kColor);
  if (GameEntry::Localization) GameEntry::Localization->ReadData(path, 0, this);
}

void ProcedurePreload::OnLoadDataTableSuccess(const engine::LoadDataTableSuccessEventArgs& e) {
  if (!IsMine(e.UserData)) return;
  m_LoadedFlag[e.DataTableAssetName] = true;
  Vorn::VornDebug::Info("Load data table '" + e.DataTableAssetName + "' OK.", kOkColor, "");
}

void ProcedurePreload::OnLoadDictionarySuccess(const engine::LoadDictionarySuccessEventArgs& e) {
  if (!IsMine(e.UserData)) return;
  m_LoadedFlag[e.DictionaryAssetName] = true;
  Vorn::VornDebug::Info("Load dictionary '" + e.DictionaryAssetName + "' OK.", kOkColor, "");
}

void ProcedurePreload::OnLoadDataTableFailure(const engine::LoadDataTableFailureEventArgs& e) {
  if (!IsMine(e.UserData)) return;
  Vorn::VornDebug::Error("Can not load data table '" + e.DataTableAssetName + "' from '" + e.DataTableAssetName +
                         "' with error message '" + e.ErrorMessage + "'.");
  // The event is read for its asset path only; tableOfAsset_ turns that into the table name by
  // which Retry finds the row type.
  failed_[e.DataTableAssetName] = tableOfAsset_[e.DataTableAssetName];
  ShowRetry();
}

void ProcedurePreload::OnLoadDictionaryFailure(const engine::LoadDictionaryFailureEventArgs& e) {
  if (!IsMine(e.UserData)) return;
  // A language whose dictionary is missing or broken starts in English rather than never.
  if (Vorn::VornConfigComponent::FallBackToEnglish(e.DictionaryAssetName, e.ErrorMessage)) {
    // The abandoned path has to leave m_LoadedFlag, since no retry is queued for it and its false
    // flag would block OnUpdate for good. LoadDictionary then registers the path to wait for
    // instead.
    m_LoadedFlag.erase(e.DictionaryAssetName);
    tableOfAsset_.erase(e.DictionaryAssetName);
    if (GameEntry::BuiltinData) GameEntry::BuiltinData->InitDefaultDictionary();
    LoadDictionary("Default");
    return;
  }
  Vorn::VornDebug::Error("Can not load dictionary '" + e.DictionaryAssetName + "' from '" + e.DictionaryAssetName +
                         "' with error message '" + e.ErrorMessage + "'.");
  failed_[e.DictionaryAssetName] = "";
  ShowRetry();
}

bool ProcedurePreload::CheckRequiredRows() {
  bool complete = true;
  // Reports all missing ids of one table in a single message: ids 3 and 7 absent from GameInfo
  // give "Data table 'GameInfo' has no row for game 3, 7." An empty list leaves the table as
  // loaded.
  auto missing = [&](const std::string& table, const std::string& what, const std::vector<int>& ids) {
    if (ids.empty()) return;
    std::string list;
    for (int id : ids) list += (list.empty() ? "" : ", ") + std::to_string(id);
    Vorn::VornDebug::Error("Data table '" + table + "' has no row for " + what + " " + list + ".");
    // The table counts as not loaded: the retry dialog reads it again.
    for (auto& [path, name] : tableOfAsset_) {
      if (name != table) continue;
      m_LoadedFlag[path] = false;
      failed_[path] = table;
    }
    complete = false;
  };
  std::vector<int> forms;
  for (UIFormId id : RequiredForms)
    if (!DataTableRows<VornUIFormInfo>::Get(static_cast<int>(id))) forms.push_back(static_cast<int>(id));
  missing("UIFormInfo", "form", forms);
  std::vector<int> games;
  for (int id = 1; id <= GameCount; ++id)
    if (!DataTableRows<VornGameInfo>::Get(id)) games.push_back(id);
  missing("GameInfo", "game", games);
  // Asked once after both tables have been checked, so a single retry reads both again if need be.
  if (!complete) ShowRetry();
  return complete;
}

void ProcedurePreload::ShowRetry() {
  // While the dialog is open, further failures only add to failed_, and the one Retry takes them
  // all.
  if (retryShown_) return;
  retryShown_ = true;
  // The callback ignores its argument, so whatever the answer, the failed loads start again.
  ConfirmForm::Show(RetryMessage, RetryConfirm, RetryCancel, true, [this](bool) { Retry(); });
}

void ProcedurePreload::Retry() {
  retryShown_ = false;
  // The failures are moved out before any read starts, because a read that fails during its call
  // adds to failed_ again and would change the map under the loop. The dialog flag is reset first
  // for the same reason: such a failure must be able to open a new dialog.
  auto failed = std::move(failed_);
  // A moved-from map is valid but not guaranteed to be empty.
  failed_.clear();
  for (const auto& [path, table] : failed) {
    if (table.empty()) {
      // Reads the recorded path directly; its flag is still false, so OnUpdate goes on waiting
      // without a new entry.
      if (GameEntry::Localization) GameEntry::Localization->ReadData(path, 0, this);
      continue;
    }
    // The failed read left its table behind (empty); it is made again for the new read.
    if (const DataRowType* type = DataRowRegistry::FindByTableName(table); type && GameEntry::DataTable) {
      // The row is created only to learn its class, the key under which DestroyDataTable finds the
      // table.
      auto row = type->create();
      if (row) {
        const auto& rowType = *row;
        GameEntry::DataTable->DestroyDataTable(std::type_index(typeid(rowType)), "");
      }
    }
    DataTableExtension::LoadDataTable(GameEntry::DataTable, &table, path, this);
  }
}

}  // namespace Vorn::Main

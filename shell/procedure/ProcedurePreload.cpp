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
#include "engine/app/SettingComponent.h"
#include "framework/AssetUtility.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "shell/datatable/DataRowRegistry.h"
#include "shell/datatable/DataTableExtension.h"
#include "shell/datatable/VornDataTableNameList.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedure/ProcedureInitData.h"
#include "shell/procedure/UpdateResourceEventArgs.h"
#include "shell/startup/ConfirmForm.h"

namespace Vorn::Main {

namespace {
constexpr const char* kColor = "FFCC00";
constexpr const char* kOkColor = "3CE310";
constexpr const char* kTableOk = "ProcedurePreload.OnLoadDataTableSuccess";
constexpr const char* kTableFail = "ProcedurePreload.OnLoadDataTableFailure";
constexpr const char* kDictOk = "ProcedurePreload.OnLoadDictionarySuccess";
constexpr const char* kDictFail = "ProcedurePreload.OnLoadDictionaryFailure";
}  // namespace

bool ProcedurePreload::IsMine(const std::any& userData) const {
  const auto* p = std::any_cast<ProcedurePreload*>(&userData);
  return p && *p == this;
}

void ProcedurePreload::OnEnter(engine::ProcedureFsm& procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  engine::EventComponent* events = GameEntry::Event;
  if (events && !subscribed_) {
    events->Subscribe(engine::LoadDataTableSuccessEventArgs::EventId(), this, kTableOk,
                      [this](void* s, const engine::GameEventArgs& e) { OnLoadDataTableSuccess(s, e); });
    events->Subscribe(engine::LoadDataTableFailureEventArgs::EventId(), this, kTableFail,
                      [this](void* s, const engine::GameEventArgs& e) { OnLoadDataTableFailure(s, e); });
    events->Subscribe(engine::LoadDictionarySuccessEventArgs::EventId(), this, kDictOk,
                      [this](void* s, const engine::GameEventArgs& e) { OnLoadDictionarySuccess(s, e); });
    events->Subscribe(engine::LoadDictionaryFailureEventArgs::EventId(), this, kDictFail,
                      [this](void* s, const engine::GameEventArgs& e) { OnLoadDictionaryFailure(s, e); });
    subscribed_ = true;
  }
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
  for (const auto& [path, loaded] : m_LoadedFlag)
    if (!loaded) return;
  Vorn::VornDebug::Log("资源加载完成", kColor);
  Vorn::VornDebug::Log("进入非热更流程", kColor);
  // Nothing else ends the loading layer: its bar closes and then the layer hides itself.
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::LoadResourceFinish, std::function<void()>([] {
                                  UpdateResourceEventArgs::Fire(nullptr, UpdateResourceEventType::CloseLoading);
                                }));
  ChangeState<ProcedureInitData>(procedureOwner);
}

void ProcedurePreload::OnLeave(engine::ProcedureFsm& procedureOwner, bool isShutdown) {
  if (subscribed_ && GameEntry::Event) {
    engine::EventComponent* events = GameEntry::Event;
    events->Unsubscribe(engine::LoadDataTableSuccessEventArgs::EventId(), this, kTableOk);
    events->Unsubscribe(engine::LoadDataTableFailureEventArgs::EventId(), this, kTableFail);
    events->Unsubscribe(engine::LoadDictionarySuccessEventArgs::EventId(), this, kDictOk);
    events->Unsubscribe(engine::LoadDictionaryFailureEventArgs::EventId(), this, kDictFail);
  }
  subscribed_ = false;
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedurePreload::LoadDataTable(const std::string& dataTableName) {
  const Vorn::VornLoadType loadType =
      GameEntry::VornConfig ? GameEntry::VornConfig->GetLoadType() : Vorn::VornLoadType::Bytes;
  const std::string path = Vorn::AssetUtility::GetDataTableAsset(dataTableName, loadType);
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

void ProcedurePreload::OnLoadDataTableSuccess(void*, const engine::GameEventArgs& args) {
  const auto& e = static_cast<const engine::LoadDataTableSuccessEventArgs&>(args);
  if (!IsMine(e.UserData)) return;
  m_LoadedFlag[e.DataTableAssetName] = true;
  Vorn::VornDebug::Info("Load data table '" + e.DataTableAssetName + "' OK.", kOkColor, "");
}

void ProcedurePreload::OnLoadDictionarySuccess(void*, const engine::GameEventArgs& args) {
  const auto& e = static_cast<const engine::LoadDictionarySuccessEventArgs&>(args);
  if (!IsMine(e.UserData)) return;
  m_LoadedFlag[e.DictionaryAssetName] = true;
  Vorn::VornDebug::Info("Load dictionary '" + e.DictionaryAssetName + "' OK.", kOkColor, "");
}

void ProcedurePreload::OnLoadDataTableFailure(void*, const engine::GameEventArgs& args) {
  const auto& e = static_cast<const engine::LoadDataTableFailureEventArgs&>(args);
  if (!IsMine(e.UserData)) return;
  Vorn::VornDebug::Error("Can not load data table '" + e.DataTableAssetName + "' from '" + e.DataTableAssetName +
                         "' with error message '" + e.ErrorMessage + "'.");
  failed_[e.DataTableAssetName] = tableOfAsset_[e.DataTableAssetName];
  ShowRetry();
}

void ProcedurePreload::OnLoadDictionaryFailure(void*, const engine::GameEventArgs& args) {
  const auto& e = static_cast<const engine::LoadDictionaryFailureEventArgs&>(args);
  if (!IsMine(e.UserData)) return;
  Vorn::VornDebug::Error("Can not load dictionary '" + e.DictionaryAssetName + "' from '" + e.DictionaryAssetName +
                         "' with error message '" + e.ErrorMessage + "'.");
  failed_[e.DictionaryAssetName] = "";
  ShowRetry();
}

void ProcedurePreload::ShowRetry() {
  if (retryShown_) return;
  retryShown_ = true;
  ConfirmForm::Show(RetryMessage, RetryConfirm, RetryCancel, true, [this](bool) { Retry(); });
}

void ProcedurePreload::Retry() {
  retryShown_ = false;
  auto failed = std::move(failed_);
  failed_.clear();
  for (const auto& [path, table] : failed) {
    if (table.empty()) {
      if (GameEntry::Localization) GameEntry::Localization->ReadData(path, 0, this);
      continue;
    }
    // The failed read left its table behind (empty); it is made again for the new read.
    if (const DataRowType* type = DataRowRegistry::FindByTableName(table); type && GameEntry::DataTable) {
      auto row = type->create();
      if (row) GameEntry::DataTable->DestroyDataTable(std::type_index(typeid(*row)), "");
    }
    DataTableExtension::LoadDataTable(GameEntry::DataTable, &table, path, this);
  }
}

}  // namespace Vorn::Main

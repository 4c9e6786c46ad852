/*
 * Brings the shell up: Start collects the components under the root object into static entries,
 * lets the hooks add theirs, and then hands over the procedures, beginning with ProcedureLaunch.
 * Hooks must be set before Start, because both the component look-up and the extra procedures are
 * taken from them there. While the object lives, two event subscriptions write form openings and
 * closings to the trace. OnDestroy ends those subscriptions, whereas the static entries are
 * emptied separately by ClearEntries.
 */
#include "shell/entry/GameEntry.h"

#include <string>

#include "engine/app/BaseComponent.h"
#include "engine/app/CloseUIFormCompleteEventArgs.h"
#include "engine/app/DataNodeComponent.h"
#include "engine/app/DataTableComponent.h"
#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/OpenUIFormSuccessEventArgs.h"
#include "engine/app/ProcedureComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/SoundComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/app/UIFormLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/AssetUtility.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "framework/VornDictionaryData.h"
#include "framework/VornLogHelper.h"
#include "framework/VornTimeUtils.h"
#include "framework/net/CommandService.h"
#include "framework/net/NetService.h"
#include "shell/DataTableRows.h"
#include "shell/TovraAnalytics.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/BuiltinDataComponentGame.h"
#include "shell/entry/PlatformComponent.h"
#include "shell/procedure/ProcedureCheckVersion.h"
#include "shell/procedure/ProcedureInitData.h"
#include "shell/procedure/ProcedureLaunch.h"
#include "shell/procedure/ProcedureMain.h"
#include "shell/procedure/ProcedurePreload.h"
#include "shell/procedure/ProcedureSplash.h"
#include "shell/procedure/ProcedureUpdateResource.h"

namespace Vorn::Main {

namespace {

// The entries filled from this may be null; Start, StartProcedures and OnApplicationPause test
// theirs before use.
template <class T> T* Find(engine::GameObject* root) { return root->GetComponentInChildren<T>(true); }

// The form id whose row names this asset (0 when none does).
int FormIdOf(const std::string& assetPath) {
  // A linear scan in which null rows are passed over and the first row with an equal path wins, so
  // two rows sharing an asset are both traced under the earlier one's id.
  for (VornUIFormInfo* row : DataTableRows<VornUIFormInfo>::All())
    if (row && row->AssetPath() == assetPath) return row->Id();
  return 0;
}

}  // namespace

// The order matters: FillGame subscribes through the Event entry that FillFramework sets, and
// StartProcedures needs the Procedure entry. The procedures come last so that they start with the
// registry already filled.
void GameEntry::Start() {
  FillFramework();
  FillGame();
  Vorn::VornLogHelper::LogMessageReceived();
  if (Base) Base->SetFrameRate(60);
  // Multi-touch: the engine's input reports every pointer; the game reads the first of each
  // control, so nothing needs to be switched off.
  StartProcedures();
}

void GameEntry::FillFramework() {
  engine::GameObject* root = gameObject();
  Base = Find<engine::BaseComponent>(root);
  DataNode = Find<engine::DataNodeComponent>(root);
  DataTable = Find<engine::DataTableComponent>(root);
  Entity = Find<engine::EntityComponent>(root);
  Event = Find<engine::EventComponent>(root);
  Localization = Find<engine::LocalizationComponent>(root);
  Procedure = Find<engine::ProcedureComponent>(root);
  Resource = Find<engine::ResourceComponent>(root);
  Setting = Find<engine::SettingComponent>(root);
  Sound = Find<engine::SoundComponent>(root);
  UI = Find<engine::UIComponent>(root);
  WebRequest = Find<engine::WebRequestComponent>(root);
}

void GameEntry::FillGame() {
  engine::GameObject* root = gameObject();
  VornConfig = Find<Vorn::VornConfigComponent>(root);
  // GameEntry declares its own VornConfig and Platform, which hide the base's entries of the same
  // names. Each component is therefore stored twice, and setting only one would leave users of the
  // other with a stale or null pointer.
  GameEntryBase::VornConfig = VornConfig;
  Platform = Find<PlatformComponent>(root);
  GameEntryBase::Platform = Platform;
  BuiltinData = Find<BuiltinDataComponent>(root);
  BuiltinDataGame = Find<BuiltinDataComponentGame>(root);
  // The form root draws in screen space, so the UI camera object may carry no camera.
  if (engine::GameObject* uiCamera = engine::GameObject::Find("Builtin/UI/UICamera"))
    UICamera = uiCamera->GetComponent<engine::Camera>();
  if (engine::GameObject* formRoot = engine::GameObject::Find("Builtin/UI/UI Form Instances"))
    CanvasScaler = formRoot->GetComponent<engine::CanvasScaler>();
  MainCamera = engine::Camera::main();
  // Created after the VornConfig look-up because the version name comes from that component;
  // without it the version passed is "1.0.0".
  Analytics = TovraAnalytics::Create(VornConfig ? VornConfig->VersionName : std::string("1.0.0"));
  if (Hooks.findComponents) Hooks.findComponents(*this);
  // The command service: its address from the configuration, its pump on this engine (requests
  // go through the registry's web-request component).
  Vorn::NetService::Instance()->InitData();
  Vorn::CommandService::Instance()->InitData();

  traceSubscriptions_.Add(Event, this, &GameEntry::TraceFormOpen);
  traceSubscriptions_.Add(Event, this, &GameEntry::TraceFormClose);
}

void GameEntry::TraceFormOpen(const engine::OpenUIFormSuccessEventArgs& e) {
  // A success event without a form is still traced, with an empty asset name. The closing handler
  // takes the name from the event itself and needs no form.
  const std::string asset = e.UIForm ? e.UIForm->UIFormAssetName() : std::string();
  engine::Trace::Emit("form_open", {{"id", FormIdOf(asset)}, {"asset", asset}});
}

void GameEntry::TraceFormClose(const engine::CloseUIFormCompleteEventArgs& e) {
  engine::Trace::Emit("form_close", {{"id", FormIdOf(e.UIFormAssetName)}, {"asset", e.UIFormAssetName}});
}

void GameEntry::StartProcedures() {
  if (!Procedure) {
    engine::Log::Error("The scene has no procedure component; nothing starts.");
    return;
  }
  std::vector<std::unique_ptr<engine::ProcedureBase>> procedures;
  procedures.push_back(std::make_unique<ProcedureLaunch>());
  procedures.push_back(std::make_unique<ProcedureSplash>());
  procedures.push_back(std::make_unique<ProcedureCheckVersion>());
  procedures.push_back(std::make_unique<ProcedureUpdateResource>());
  procedures.push_back(std::make_unique<ProcedurePreload>());
  procedures.push_back(std::make_unique<ProcedureInitData>());
  procedures.push_back(std::make_unique<ProcedureMain>());
  if (Hooks.procedures)
    for (auto& p : Hooks.procedures()) procedures.push_back(std::move(p));
  Procedure->Initialize<ProcedureLaunch>(std::move(procedures));
}

void GameEntry::OnApplicationPause(bool pause) {
  if (!Sound) return;
  if (pause) {
    Sound->PauseAllOutput();
  } else {
    Sound->ResumeAllOutput();
  }
}

void GameEntry::OnApplicationQuit() {
  if (Vorn::VornDictionaryData* store = Vorn::VornDictionaryData::Instance()) {
    // Written on the quit notification, so a process that ends without one records no new time
    // here.
    store->SetValue("OffLineData", Vorn::VornTimeUtils::CurrentTime(true));
  } else {
    Vorn::VornDebug::Error("VornDictionaryData.Instance is null");
  }
}

void GameEntry::OnDestroy() {
  // The handlers are bound to this object; if they stayed subscribed, a form event after its
  // destruction would call into freed memory.
  traceSubscriptions_.Clear();
  Vorn::GameEntryBase::OnDestroy();
}

// The component pointers are only dropped, not deleted. Analytics is the one entry owned here, so
// reset destroys its object. Hooks are emptied as well, and the program has to wire them again
// before another Start.
void GameEntry::ClearEntries() {
  Base = nullptr;
  Platform = nullptr;
  VornConfig = nullptr;
  BuiltinDataGame = nullptr;
  BuiltinData = nullptr;
  Analytics.reset();
  Gaming = nullptr;
  Currency = nullptr;
  Shop = nullptr;
  Reward = nullptr;
  Ad = nullptr;
  GamePackage = nullptr;
  DailyTask = nullptr;
  Achievement = nullptr;
  Statistic = nullptr;
  Hooks = {};
  GameEntryBase::ClearRegistry();
}

}  // namespace Vorn::Main

/*
 * Wires the services of the running application together in one pass and hands back their root
 * object. Create works in dependency order: the event component exists before the components that
 * Add connects to it, the settings are loaded before their backend becomes the store of
 * VornSetting, and both configuration texts are applied before the resource mode is passed on.
 * GameEntry goes on near the end and acts on the next frame, when the whole tree stands.
 * ApplicationPause later looks up two of these components on that same root.
 */
#include "shell/entry/StartupScene.h"

#include <memory>

#include "engine/app/BaseComponent.h"
#include "engine/app/DataNodeComponent.h"
#include "engine/app/DataTableComponent.h"
#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/ProcedureComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/SoundComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/DefaultSettingHelper.h"
#include "framework/DeviceIdentifier.h"
#include "framework/GamePlayerData.h"
#include "framework/VornApplication.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "framework/VornDictionaryData.h"
#include "framework/VornJson.h"
#include "framework/VornSetting.h"
#include "shell/FormLayout.h"
#include "shell/LocalizationJsonHelper.h"
#include "shell/SoundExtension.h"
#include "shell/UIExtension.h"
#include "shell/UiGroupHelper.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/BuiltinDataComponentGame.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/PlatformComponent.h"
#include "shell/startup/StartupTemplates.h"

namespace Vorn::Main {

namespace {

// The build information and the version information built into this build.
constexpr const char* kBuildInfo =
    R"({"mGameVersion":"1.0.0","mInternalGameVersion":1,"mNewVersion":"1.0.0","mResourceVersionName":"1_0_0_1",)"
    R"("mCheckVersionUrl":"","mCheckVersionIosUrl":"","mCheckVersionAndroidUrl":"","mStandaloneAppUrl":"",)"
    R"("mIosAppUrl":"","mStronger":0,"mShenhe":0,"mAndroidAppUrl":"","mEND_OF_JSON":""})";
constexpr const char* kVersionInfo =
    R"({"ForceGameUpdate":false,"LatestGameVersion":"1.0.0","InternalGameVersion":"1","InternalResourceVersion":1,)"
    R"("GameUpdateUrl":"","GameUpdateTestUrl":"","VersionListLength":0,"VersionListHashCode":0,)"
    R"("VersionListZipLength":0,"VersionListZipHashCode":0})";
constexpr const char* kDefaultDictionaryAsset = "Assets/GameMain/VResources/Localization/DefaultDictionary.json";

// Works for component types that have SetEventComponent. The others, such as PlatformComponent and
// GameEntry, are added with AddComponent directly.
template <class T> T* Add(engine::GameObject* go, engine::EventComponent* events) {
  T* c = go->AddComponent<T>();
  c->SetEventComponent(events);
  return c;
}

}  // namespace

// A null root is ignored, and a root that lacks one of the two components still gets the call on
// the other.
void StartupScene::ApplicationPause(engine::GameObject* root, bool pause) {
  if (!root) return;
  // The store first, so what the player did is on disk before the sound stops.
  if (auto* saver = root->GetComponent<Vorn::GamePlayerData>()) saver->OnApplicationPause(pause);
  if (auto* entry = root->GetComponent<GameEntry>()) entry->OnApplicationPause(pause);
}

// The comparison is exact, so "package" in lower case gives nothing.
std::optional<engine::ResourceMode> StartupScene::ParseResourceMode(const std::string& text) {
  if (text == "Package") return engine::ResourceMode::Package;
  if (text == "Updatable") return engine::ResourceMode::Updatable;
  if (text == "Editor") return engine::ResourceMode::Editor;
  return std::nullopt;
}

// Text that is empty, unreadable or without the member gives nothing silently, because leaving the
// mode out is allowed. A member that is present but not usable also logs an error. Both cases look
// the same to Create, which then keeps the mode it already has.
std::optional<engine::ResourceMode> StartupScene::ResourceModeOf(const std::string& configText) {
  Vorn::OrderedJson j;
  if (configText.empty() || !Vorn::VornJson::Parse(configText, j) || !j.is_object()) return std::nullopt;
  auto it = j.find("ResourceMode");
  if (it == j.end()) return std::nullopt;
  if (!it->is_string()) {
    Vorn::VornDebug::Error("Configuration member 'ResourceMode' is not a text.");
    return std::nullopt;
  }
  auto mode = ParseResourceMode(it->get<std::string>());
  if (!mode) Vorn::VornDebug::Error("Configuration member 'ResourceMode' is not Package, Updatable or Editor.");
  return mode;
}

engine::GameObject* StartupScene::Create(const Options& options) {
  engine::GameObject* root = engine::GameObject::Create("Builtin");
  // Added without the Add helper because this is the component that Add hands to the others.
  auto* events = root->AddComponent<engine::EventComponent>();
  auto* base = Add<engine::BaseComponent>(root, events);
  Add<engine::DataNodeComponent>(root, events);
  Add<engine::DataTableComponent>(root, events);
  auto* entities = Add<engine::EntityComponent>(root, events);
  entities->AddEntityGroup("Game");    // games' own entities
  entities->AddEntityGroup("Effect");  // effects shown by the match flow
  auto* localization = Add<engine::LocalizationComponent>(root, events);
  LocalizationJsonHelper::Install(*localization);
  auto* web = Add<engine::WebRequestComponent>(root, events);
  auto* resource = Add<engine::ResourceComponent>(root, events);
  // The web request component is created first so that its pointer can be given to the resource
  // component here.
  resource->SetWebRequestComponent(web);

  // Settings: the settings file of the save folder; one that does not read starts empty.
  auto* settings = Add<engine::SettingComponent>(root, events);
  // The two branches pick the constructor: an empty folder name leaves the choice of folder to the
  // helper's default constructor.
  settings->SetBackend(options.settingsFolder.empty()
                           ? std::make_unique<Vorn::DefaultSettingHelper>()
                           : std::make_unique<Vorn::DefaultSettingHelper>(options.settingsFolder));
  settings->Load();
  // The store is the backend owned by the settings component, so this has to come after
  // SetBackend. Load has already run, and the dictionary data is reloaded once the store is in
  // place.
  Vorn::VornSetting::SetStore(&settings->backend());
  Vorn::VornDictionaryData::Reload();
  // Saves the player's data when the application pauses.
  root->AddComponent<Vorn::GamePlayerData>();

  auto* sound = Add<engine::SoundComponent>(root, events);
  sound->AddSoundGroup(SoundExtension::MusicGroupName, false, false, 1, 1);
  sound->AddSoundGroup(SoundExtension::SoundGroupName, false, false, 1, 8);
  sound->AddSoundGroup(SoundExtension::UISoundGroupName, false, false, 1, 4);

  // Configuration: the file, then the override. The device identifier is the one kept in the
  // save folder.
  auto* config = root->AddComponent<Vorn::VornConfigComponent>();
  const std::string deviceId = Vorn::DeviceIdentifier::LoadOrCreate(
      options.settingsFolder.empty() ? Vorn::VornApplication::GetPersistentDataPath() : options.settingsFolder);
  // The identifier is read once, and the source keeps its own copy because the local variable ends
  // with this method.
  Vorn::VornConfigComponent::SetDeviceIdSource([deviceId] { return deviceId; });
  // Package stays in force when neither text names a valid mode.
  engine::ResourceMode mode = engine::ResourceMode::Package;
  // The order gives the override the last word. With "Updatable" in the file and "Editor" in the
  // override the result is Editor; with an override that has no ResourceMode, or a misspelt one,
  // it stays Updatable.
  for (const std::string* text : {&options.configText, &options.overrideText}) {
    if (text->empty()) continue;
    config->ApplyConfigJson(*text);
    if (auto m = ResourceModeOf(*text)) mode = *m;
  }
  resource->SetResourceMode(mode);
  // The base component gets a plain flag from the same final mode, so the two components cannot
  // disagree about editor mode.
  base->SetEditorResourceMode(mode == engine::ResourceMode::Editor);

  root->AddComponent<PlatformComponent>();

  auto* builtin = Add<BuiltinDataComponent>(root, events);
  builtin->m_BuildInfoTextAsset = kBuildInfo;
  // The field takes the version information, although its name speaks of build information.
  builtin->mAndroidBuildInfoTextAsset = kVersionInfo;
  builtin->m_DefaultDictionaryTextAsset = engine::AssetRegistry::Get().ReadText(kDefaultDictionaryAsset);
  auto* builtinGame = Add<BuiltinDataComponentGame>(root, events);
  // These three lines store the builder functions themselves and call none of them, so no form is
  // created at this point.
  builtinGame->m_ConfirmFormTemplate = StartupTemplates::BuildConfirmForm;
  builtinGame->m_LoadFormTemplate = StartupTemplates::BuildLoadWaitForm;
  builtinGame->m_UpdateResourceFormTemplate = StartupTemplates::BuildUpdateResourceForm;

  // The scene camera the games place (top-down or side-on) for their play area.
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 6.5f;  // fits the widest play area on a 9:16 screen
  cameraObject->transform()->SetPosition({0, 10, 0});

  // Forms: "Builtin/UI" holds the UI component, the camera object and the form root.
  engine::GameObject* ui = engine::GameObject::Create("UI", root->transform());
  engine::GameObject::Create("UICamera", ui->transform());
  engine::RectTransform* formRoot = engine::RectTransform::CreateObject("UI Form Instances", ui->transform());
  formRoot->gameObject()->AddComponent<engine::Canvas>();
  formRoot->gameObject()->AddComponent<engine::GraphicRaycaster>();
  FormLayout::SetUpScaler(formRoot->gameObject());
  auto* uiComponent = Add<engine::UIComponent>(ui, events);
  // The instance root and the group root factory are set before the first AddUIGroup, so both are
  // available while the groups are added.
  uiComponent->SetInstanceRoot(formRoot);
  uiComponent->SetGroupRootFactory(UiGroupHelper::CreateGroupRoot);
  uiComponent->AddUIGroup("First", 1);
  uiComponent->AddUIGroup("Second", 2);
  uiComponent->AddUIGroup("Third", 3);
  UIExtension::Init();

  Add<engine::ProcedureComponent>(root, events);
  // The loading view and layer are added after this component, yet they are there when it first
  // runs, since that happens on the next frame.
  root->AddComponent<GameEntry>();
  StartupTemplates::BuildLoadingView(root->transform());
  StartupTemplates::BuildLoadingLayer(root->transform());
  return root;
}

}  // namespace Vorn::Main

#include "app/GameWiring.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/MenuAnalytics.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "framework/CloudRemoteConfigEventArgs.h"
#include "framework/platform/AdParamStruct.h"
#include "framework/platform/VornAdData.h"
#include "match/BaseGamingManager.h"
#include "match/GameCommonUtils.h"
#include "progression/AchievementComponent.h"
#include "progression/GamePackageComponent.h"
#include "progression/GameReviewManager.h"
#include "progression/IAPManager.h"
#include "shell/datatable/VornEntityInfo.h"
#include "shell/entry/PlatformComponent.h"
#include "shell/procedure/ProcedureCheckVersion.h"

#include "engine/app/EventComponent.h"
#include "engine/app/EventSubscriptions.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/ProcedureComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "match/GamingComponent.h"
#include "match/MatchAnalyticsAdapter.h"
#include "match/MatchTemplates.h"
#include "match/ProcedureGaming.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/kit/GameDescriptor.h"
#include "match/menu/MenuForms.h"
#include "match/selection/GameSelectManager.h"
#include "match/selection/GameSelectTableLoader.h"
#include "progression/CurrencyComponent.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionInstaller.h"
#include "shell/DataTableRows.h"
#include "shell/SoundExtension.h"
#include "shell/TovraAnalytics.h"
#include "shell/UIExtension.h"
#include "shell/datatable/VornAIinfo.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedure/ProcedureMain.h"
#include "shell/startup/LoadingView.h"

namespace {

using namespace Vorn::Main;

std::unique_ptr<MatchAnalyticsAdapter<TovraAnalytics>> sAnalytics;
struct Request {
  bool pending = false;
  int gameId = 0;
  PlayerCountType mode = PlayerCountType::OnePlayer;
  int difficulty = 1;
  int opponents = -1;  // -1: the game's default
  bool standIn = false;
  bool wasGaming = false;  // whether a match was in play at the last frame (for --stand-in)
};
Request sRequest;
// The route of a chosen game into the match: the game list (or --play) fires GameEnterEventArgs;
// this keeps its match data in the gaming component and has the main procedure change to the
// gaming procedure, whose OnEnter enters the game (GamingComponent::EnterGame).
engine::EventSubscriptions sEnterRoute;

void EnterChosenGame(const GameEnterEventArgs& enter) {
  if (!GameEntry::Gaming || !GameEntry::Procedure) return;
  auto* main = GameEntry::Procedure->fsm().GetProcedure<ProcedureMain>();
  if (!main || !main->ProcedureOwner()) return;
  GameEntry::Gaming->SetCurGamingData(enter.GamingData());
  main->EnterGame(std::type_index(typeid(ProcedureGaming)));
}

// An address the game asks to open (a store page, an update address): this build has no
// browser to hand it to, so it is logged and traced; only web addresses are taken.
void OpenAddress(const std::string& url) {
  if (!ProcedureCheckVersion::IsWebAddress(url)) {
    engine::Log::Warning("Not opened (not a web address): " + url);
    return;
  }
  engine::Log::Info("Open address: " + url);
  engine::Trace::Emit("open_url", {{"url", url}});
}

// The match context's framework components, forms, toasts and loading view, and the route of a
// chosen game; the menu forms by id.
void WireMatchContext(GamingComponent& gaming) {
  MatchServices::Wiring& w = gaming.services().wiring;
  w.event = GameEntry::Event;
  w.entity = GameEntry::Entity;
  w.ui = GameEntry::UI;
  w.setting = GameEntry::Setting;
  w.base = GameEntry::Base;
  w.mainProcedure = std::type_index(typeid(ProcedureMain));
  if (engine::Camera* camera = engine::Camera::main()) w.mainCamera = camera->transform();
  w.openUIForm = [](int formId, std::any userData) {
    return UIExtension::OpenUIForm(GameEntry::UI, formId, std::move(userData));
  };
  w.closeUIForm = [](int formId) { UIExtension::CloseUIForm(GameEntry::UI, formId); };
  w.hasUIForm = [](int formId) { return UIExtension::HasUIForm(GameEntry::UI, formId); };
  w.aiInfoDefault = [](int gameID) -> std::optional<std::vector<int>> {
    VornAIinfo* row = DataTableRows<VornAIinfo>::Get(gameID);
    if (!row) return std::nullopt;
    return std::vector<int>(row->Default.begin(), row->Default.end());
  };
  w.showLoading = [] { LoadingView::OpenView(); };
  w.hideLoading = [] { LoadingView::CloseView(); };
  sAnalytics = std::make_unique<MatchAnalyticsAdapter<TovraAnalytics>>(GameEntry::Analytics.get());
  w.analytics = sAnalytics.get();
  w.playSound = [](int soundId) { SoundExtension::PlaySound(GameEntry::Sound, soundId); };
  w.getText = [](const std::string& key) {
    return GameEntry::Localization ? GameEntry::Localization->GetString(key) : key;
  };
  MenuForms::Register();  // the menu forms, forms by id and the script verbs

  sEnterRoute.Clear();
  sEnterRoute.Add<GameEnterEventArgs>(GameEntry::Event, EnterChosenGame);
}

// What the menu forms, the match flow and the platform component reach outside their layer.
void WireShellServices(MatchServices::Wiring& w) {
  w.showConfigAd = [](const std::string& placeId, int type, MatchServices::AdCallback callback) {
    if (!GameEntry::Platform) return;
    Vorn::AdParamStruct request;
    request.mCpPlaceId = placeId;
    request.mType = static_cast<Vorn::AdsType>(type);
    Vorn::PlatformComponentBase::ModelCallBack answer;
    if (callback) {
      answer = [callback = std::move(callback)](Vorn::VornModelBase* record) {
        MatchServices::AdResult result;
        if (auto* ad = dynamic_cast<Vorn::VornAdData*>(record)) {
          result.mType = static_cast<int>(ad->mType);
          result.mStatus = static_cast<int>(ad->mStatus);
        }
        callback(result);
      };
    }
    GameEntry::Platform->ShowConfigAd(std::move(request), std::move(answer));
  };
  w.checkConfigAd = [](const std::string& placeId, int type) {
    if (!GameEntry::Platform) return false;
    Vorn::AdParamStruct request;
    request.mCpPlaceId = placeId;
    request.mType = static_cast<Vorn::AdsType>(type);
    return GameEntry::Platform->CheckConfigAd(std::move(request));
  };
  w.closeConfigAd = [](int type, const std::string& placeId) {
    if (GameEntry::Platform) GameEntry::Platform->CloseConfigAd(static_cast<Vorn::AdsType>(type), placeId);
  };
  w.getGold = []() -> long { return GameEntry::Currency ? GameEntry::Currency->Get(CurrencyType::Gold) : 0; };
  w.costGold = [](long amount) {
    if (GameEntry::Currency) GameEntry::Currency->Sub(CurrencyType::Gold, static_cast<int32_t>(amount));
  };
  w.hasPackage = [](int gameID) {
    return GameEntry::GamePackage != nullptr && GameEntry::GamePackage->HasPackage(gameID);
  };
  w.checkOpenReviewView = [] { GameReviewManager::CheckOpenReviewView(); };
  w.setIsGotoReward = [](bool value) {
    if (GameEntry::Achievement) GameEntry::Achievement->IsGotoReward = value;
  };
  w.menuAnalytics = [](const std::string& line) {
    if (GameEntry::Analytics) SendMenuAnalytics(*GameEntry::Analytics, line);
  };
  w.isCloudRemoteConfigInit = [] {
    return GameEntry::Platform != nullptr && GameEntry::Platform->IsCloudRemoteConfigInit();
  };
  w.cloudRemoteConfigEventId = Vorn::CloudRemoteConfigEventArgs::EventId();
  w.openURL = OpenAddress;
  // Game selection reads the loaded tables.
  w.gameSelect = &GameSelectManager::Instance();
  w.quickGameStart = [] { GameSelectManager::Instance().QuickGameStart(); };
  w.getExtraLevelIsUnlock = [](int id) { return GameSelectManager::Instance().GetExtraLevelIsUnlock(id); };
  w.unlockExtraLevel = [](int id) { return GameSelectManager::Instance().UnlockExtralLevel(id); };
  w.getFavoriteGame = [] { return GameSelectManager::Instance().GetFavoriteGame(); };

  ProcedureCheckVersion::OpenURL = OpenAddress;
  PlatformComponent::RecheckHook = [](const Vorn::VornPayData& data) { IAPManager::RecheckReturnData(&data); };
  w.entityAssetName = [](int typeId) -> std::optional<std::string> {
    VornEntityInfo* row = DataTableRows<VornEntityInfo>::Get(typeId);
    if (!row) return std::nullopt;
    return row->AssetName;
  };
}

// Every service the layers leave to the program must be wired once the scene is up: one left
// unset would silently do nothing, so each is an error at start-up. The start type and the game
// to go to need no wiring: the context hands them to the gaming component.
void ReportUnwiredServices(const MatchServices::Wiring& w) {
  std::vector<std::pair<const char*, bool>> entries = {
      {"playSound", bool(w.playSound)},
      {"showConfigAd", bool(w.showConfigAd)},
      {"closeConfigAd", bool(w.closeConfigAd)},
      {"getGold", bool(w.getGold)},
      {"costGold", bool(w.costGold)},
      {"getText", bool(w.getText)},
      {"hasPackage", bool(w.hasPackage)},
      {"checkOpenReviewView", bool(w.checkOpenReviewView)},
      {"setIsGotoReward", bool(w.setIsGotoReward)},
      {"menuAnalytics", bool(w.menuAnalytics)},
      {"quickGameStart", bool(w.quickGameStart)},
      {"getExtraLevelIsUnlock", bool(w.getExtraLevelIsUnlock)},
      {"unlockExtraLevel", bool(w.unlockExtraLevel)},
      {"getFavoriteGame", bool(w.getFavoriteGame)},
      {"isCloudRemoteConfigInit", bool(w.isCloudRemoteConfigInit)},
      {"cloudRemoteConfigEventId", w.cloudRemoteConfigEventId != 0},
      {"openURL", bool(w.openURL)},
      {"openUIForm", bool(w.openUIForm)},
      {"closeUIForm", bool(w.closeUIForm)},
      {"hasUIForm", bool(w.hasUIForm)},
      {"showLoading", bool(w.showLoading)},
      {"hideLoading", bool(w.hideLoading)},
      {"showMessage", bool(w.showMessage)},
      {"aiInfoDefault", bool(w.aiInfoDefault)},
      {"entityAssetName", bool(w.entityAssetName)},
      {"progression", w.progression != nullptr},
      {"analytics", w.analytics != nullptr},
      {"gameSelect", w.gameSelect != nullptr},
  };
  for (const auto& [name, set] : entries)
    if (!set) engine::Log::Error(std::string("Start-up: the match context's ") + name + " is not wired.");
  std::vector<std::pair<const char*, bool>> hooks = {
      {"PlatformComponent::RecheckHook", bool(PlatformComponent::RecheckHook)},
      {"ProcedureCheckVersion::OpenURL", bool(ProcedureCheckVersion::OpenURL)},
  };
  for (const auto& [name, set] : hooks)
    if (!set) engine::Log::Error(std::string("Start-up: ") + name + " is not wired.");
}

void FindGameComponents(GameEntry& entry) {
  auto* gaming = entry.gameObject()->GetComponent<GamingComponent>();
  if (!gaming) {
    gaming = entry.gameObject()->AddComponent<GamingComponent>();
    gaming->SetEventComponent(GameEntry::Event);
  }
  GameEntry::Gaming = gaming;
  WireMatchContext(*gaming);
  // Progression's components, and its view of the match and toast in the match context.
  ProgressionInstaller::Install(entry.gameObject(), GameEntry::Analytics.get());
  GameEntry::Currency = ProgressionEntry::Currency;
  GameEntry::Shop = ProgressionEntry::Shop;
  GameEntry::Reward = ProgressionEntry::Reward;
  GameEntry::Ad = ProgressionEntry::Ad;
  GameEntry::GamePackage = ProgressionEntry::GamePackage;
  GameEntry::Achievement = ProgressionEntry::Achievement;
  GameEntry::DailyTask = ProgressionEntry::DailyTask;
  GameEntry::Statistic = ProgressionEntry::Statistic;
}

}  // namespace

void WireGameLayers() {
  // The match forms, then every game in the build (its descriptor registers its templates, manager
  // entity and HUD form).
  MatchTemplates::Register();
  GameDescriptor::RegisterAll();

  GameEntry::Hooks.findComponents = FindGameComponents;
  GameEntry::Hooks.initComponents = [] {
    ProgressionInstaller::InitData();
    GameSelectTableLoader::LoadFrom(GameEntry::DataTable);
    if (!GameEntry::Gaming) return;
    MatchServices& services = GameEntry::Gaming->services();
    GameSelectManager::ResetInstance(&services);
    WireShellServices(services.wiring);
    ReportUnwiredServices(services.wiring);
  };
  GameEntry::Hooks.procedures = [] {
    std::vector<std::unique_ptr<engine::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<ProcedureGaming>(GameEntry::Gaming));
    return procedures;
  };
  ProcedureMain::Hooks.openUIList = []() -> std::vector<int>* {
    return GameEntry::Gaming ? &GameEntry::Gaming->ProcedureMainOpenUIList : nullptr;
  };
  ProcedureMain::Hooks.lastPlayerCount = []() -> std::any {
    if (!GameEntry::Gaming || !GameEntry::Gaming->CurGamingData()) return {};
    return GameEntry::Gaming->CurGamingData()->playerCountType;
  };
}

bool RequestMatch(int gameId, const std::string& mode, int difficulty, int opponents, bool standIn,
                  std::string& error) {
  for (int v = 1; v <= 6; ++v) {
    if (ToString(static_cast<PlayerCountType>(v)) != mode) continue;
    sRequest = {true, gameId, static_cast<PlayerCountType>(v), difficulty, opponents, standIn, false};
    return true;
  }
  error = "--mode needs a player count name (OnePlayer ... TwoPlayerVsTwoPlayer)";
  return false;
}

namespace {

// --stand-in: each time the requested match starts (the first time and after every restart), its
// people's seats go to the game's own stand-in at the match's difficulty.
void StandInRequestedSeats() {
  if (!sRequest.standIn || sRequest.pending) return;
  GamingComponent* gaming = GameEntry::Gaming;
  auto* manager = gaming != nullptr ? dynamic_cast<BaseGamingManager*>(gaming->curGameManager) : nullptr;
  const bool playing = manager != nullptr && manager->IsGaming();
  const GameDescriptor* game = GameDescriptor::Find(static_cast<GameID>(sRequest.gameId));
  if (playing && !sRequest.wasGaming && game != nullptr && game->standIn)
    for (int seat = 1; seat <= GameCommonUtils::GetRealPlayerCount(sRequest.mode); ++seat)
      game->standIn(seat, static_cast<GameAIType>(sRequest.difficulty));
  sRequest.wasGaming = playing;
}

}  // namespace

void StartRequestedMatch() {
  StandInRequestedSeats();
  if (!sRequest.pending || !GameEntry::Procedure || !GameEntry::Event) return;
  auto* current = GameEntry::Procedure->CurrentProcedure();
  if (!current || current->Name() != "ProcedureMain") return;
  sRequest.pending = false;
  // As the game list does: the menu closes before the match starts.
  if (UIExtension::HasUIForm(GameEntry::UI, 1001)) UIExtension::CloseUIForm(GameEntry::UI, 1001);
  // The opponent count is stored where the difficulty form keeps it for this game and mode.
  if (sRequest.opponents >= 0 && GameEntry::Setting)
    GameEntry::Setting->SetInt(GameCommonUtils::GameAINumKey(sRequest.gameId, sRequest.mode), sRequest.opponents);
  GameEntry::Event->Fire(nullptr, GameEnterEventArgs::Create(static_cast<GameID>(sRequest.gameId), sRequest.mode,
                                                             static_cast<GameAIType>(sRequest.difficulty)));
}

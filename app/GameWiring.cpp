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
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "progression/AchievementComponent.h"
#include "progression/GamePackageComponent.h"
#include "progression/GameReviewManager.h"
#include "progression/IAPManager.h"
#include "shell/datatable/VornEntityInfo.h"
#include "shell/entry/PlatformComponent.h"
#include "shell/procedure/ProcedureCheckVersion.h"

#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/ProcedureComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "match/GamingComponent.h"
#include "match/MatchAnalyticsAdapter.h"
#include "match/MatchContext.h"
#include "match/MatchTemplates.h"
#include "match/MenuServices.h"
#include "match/ProcedureGaming.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/kit/GameDescriptor.h"
#include "match/menu/MenuForms.h"
#include "match/selection/GameSelectManager.h"
#include "match/selection/GameSelectTableLoader.h"
#include "progression/CurrencyComponent.h"
#include "progression/MatchLink.h"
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
constexpr const char* kGameEnterKey = "MatchWiring.OnGameEnterEvent";

void FindMatchComponents(GameEntry& entry) {
  auto* gaming = entry.gameObject()->GetComponent<GamingComponent>();
  if (!gaming) {
    gaming = entry.gameObject()->AddComponent<GamingComponent>();
    gaming->SetEventComponent(GameEntry::Event);
  }
  GameEntry::Gaming = gaming;
  MatchContext::Event = GameEntry::Event;
  MatchContext::Entity = GameEntry::Entity;
  MatchContext::UI = GameEntry::UI;
  MatchContext::Setting = GameEntry::Setting;
  MatchContext::Base = GameEntry::Base;
  MatchContext::Gaming = gaming;
  MatchContext::MainProcedure = std::type_index(typeid(ProcedureMain));
  if (engine::Camera* camera = engine::Camera::main()) MatchContext::MainCamera = camera->transform();
  MatchContext::OpenUIFormHook = [](int formId, std::any userData) {
    return UIExtension::OpenUIForm(GameEntry::UI, formId, std::move(userData));
  };
  MatchContext::CloseUIFormHook = [](int formId) { UIExtension::CloseUIForm(GameEntry::UI, formId); };
  MatchContext::HasUIFormHook = [](int formId) { return UIExtension::HasUIForm(GameEntry::UI, formId); };
  MatchContext::AIinfoDefaultHook = [](int gameID) -> std::optional<std::vector<int>> {
    VornAIinfo* row = DataTableRows<VornAIinfo>::Get(gameID);
    if (!row) return std::nullopt;
    return std::vector<int>(row->Default.begin(), row->Default.end());
  };
  MatchContext::ShowLoadingHook = [] { LoadingView::OpenView(); };
  MatchContext::HideLoadingHook = [] { LoadingView::CloseView(); };
  sAnalytics = std::make_unique<MatchAnalyticsAdapter<TovraAnalytics>>(GameEntry::Analytics.get());
  MatchContext::Analytics = sAnalytics.get();
  MenuForms::Register();  // the menu forms, forms by id and the script verbs

  // A chosen game: keep its match data and change to the gaming procedure.
  if (GameEntry::Event) {
    GameEntry::Event->Subscribe(GameEnterEventArgs::EventId(), gaming, kGameEnterKey,
                                [](void*, const engine::GameEventArgs& e) {
                                  const auto& enter = static_cast<const GameEnterEventArgs&>(e);
                                  if (!GameEntry::Gaming || !GameEntry::Procedure) return;
                                  auto* main = GameEntry::Procedure->fsm().GetProcedure<ProcedureMain>();
                                  if (!main || !main->ProcedureOwner()) return;
                                  GameEntry::Gaming->SetCurGamingData(enter.GamingData());
                                  main->EnterGame(std::type_index(typeid(ProcedureGaming)));
                                });
  }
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

// What the menu forms, the match flow and the platform component reach outside their layer.
void WireMenuServices() {
  MenuServices::ShowConfigAdHook = [](const std::string& placeId, int type, MenuServices::AdCallback callback) {
    if (!GameEntry::Platform) return;
    Vorn::AdParamStruct request;
    request.mCpPlaceId = placeId;
    request.mType = static_cast<Vorn::AdsType>(type);
    Vorn::PlatformComponentBase::ModelCallBack answer;
    if (callback) {
      answer = [callback = std::move(callback)](Vorn::VornModelBase* record) {
        MenuServices::AdResult result;
        if (auto* ad = dynamic_cast<Vorn::VornAdData*>(record)) {
          result.mType = static_cast<int>(ad->mType);
          result.mStatus = static_cast<int>(ad->mStatus);
        }
        callback(result);
      };
    }
    GameEntry::Platform->ShowConfigAd(std::move(request), std::move(answer));
  };
  MenuServices::CloseConfigAdHook = [](int type, const std::string& placeId) {
    if (GameEntry::Platform) GameEntry::Platform->CloseConfigAd(static_cast<Vorn::AdsType>(type), placeId);
  };
  MenuServices::HasPackageHook = [](int gameID) {
    return GameEntry::GamePackage != nullptr && GameEntry::GamePackage->HasPackage(gameID);
  };
  MenuServices::CheckOpenReviewViewHook = [] { GameReviewManager::CheckOpenReviewView(); };
  MenuServices::SetIsGotoRewardHook = [](bool value) {
    if (GameEntry::Achievement) GameEntry::Achievement->IsGotoReward = value;
  };
  MenuServices::AnalyticsHook = [](const std::string& line) {
    if (GameEntry::Analytics) SendMenuAnalytics(*GameEntry::Analytics, line);
  };
  MatchLink::IsCloudRemoteConfigInit = [] {
    return GameEntry::Platform != nullptr && GameEntry::Platform->IsCloudRemoteConfigInit();
  };
  MatchLink::CloudRemoteConfigEventId = Vorn::CloudRemoteConfigEventArgs::EventId();
  MatchLink::OpenURL = OpenAddress;
  ProcedureCheckVersion::OpenURL = OpenAddress;
  PlatformComponent::RecheckHook = [](const Vorn::VornPayData& data) { IAPManager::RecheckReturnData(&data); };
  EntityExtension::EntityAssetNameHook = [](int typeId) -> std::optional<std::string> {
    VornEntityInfo* row = DataTableRows<VornEntityInfo>::Get(typeId);
    if (!row) return std::nullopt;
    return row->AssetName;
  };
}

// Every hook the layers leave to the program must be set once the scene is up: one left unset
// would silently do nothing, so each is an error at start-up.
void ReportUnwiredHooks() {
  std::vector<std::pair<const char*, bool>> hooks = {
      {"MenuServices::PlaySoundHook", bool(MenuServices::PlaySoundHook)},
      {"MenuServices::ShowConfigAdHook", bool(MenuServices::ShowConfigAdHook)},
      {"MenuServices::CloseConfigAdHook", bool(MenuServices::CloseConfigAdHook)},
      {"MenuServices::GetGoldHook", bool(MenuServices::GetGoldHook)},
      {"MenuServices::CostGoldHook", bool(MenuServices::CostGoldHook)},
      {"MenuServices::GetTextHook", bool(MenuServices::GetTextHook)},
      {"MenuServices::HasPackageHook", bool(MenuServices::HasPackageHook)},
      {"MenuServices::CheckOpenReviewViewHook", bool(MenuServices::CheckOpenReviewViewHook)},
      {"MenuServices::SetIsGotoRewardHook", bool(MenuServices::SetIsGotoRewardHook)},
      {"MenuServices::AnalyticsHook", bool(MenuServices::AnalyticsHook)},
      {"MatchLink::SetGameStartType", bool(MatchLink::SetGameStartType)},
      {"MatchLink::QuickGameStart", bool(MatchLink::QuickGameStart)},
      {"MatchLink::GoToGame", bool(MatchLink::GoToGame)},
      {"MatchLink::GetExtraLevelIsUnlock", bool(MatchLink::GetExtraLevelIsUnlock)},
      {"MatchLink::UnlockExtralLevel", bool(MatchLink::UnlockExtralLevel)},
      {"MatchLink::GetFavoriteGame", bool(MatchLink::GetFavoriteGame)},
      {"MatchLink::IsCloudRemoteConfigInit", bool(MatchLink::IsCloudRemoteConfigInit)},
      {"MatchLink::CloudRemoteConfigEventId", MatchLink::CloudRemoteConfigEventId != 0},
      {"MatchLink::OpenURL", bool(MatchLink::OpenURL)},
      {"MatchContext::OpenUIFormHook", bool(MatchContext::OpenUIFormHook)},
      {"MatchContext::CloseUIFormHook", bool(MatchContext::CloseUIFormHook)},
      {"MatchContext::HasUIFormHook", bool(MatchContext::HasUIFormHook)},
      {"MatchContext::ShowLoadingHook", bool(MatchContext::ShowLoadingHook)},
      {"MatchContext::HideLoadingHook", bool(MatchContext::HideLoadingHook)},
      {"MatchContext::ShowMessageHook", bool(MatchContext::ShowMessageHook)},
      {"MatchContext::AIinfoDefaultHook", bool(MatchContext::AIinfoDefaultHook)},
      {"MatchContext::Progression", MatchContext::Progression != nullptr},
      {"MatchContext::Analytics", MatchContext::Analytics != nullptr},
      {"MatchContext::GameSelect", MatchContext::GameSelect != nullptr},
      {"EntityExtension::EntityAssetNameHook", bool(EntityExtension::EntityAssetNameHook)},
      {"PlatformComponent::RecheckHook", bool(PlatformComponent::RecheckHook)},
      {"ProcedureCheckVersion::OpenURL", bool(ProcedureCheckVersion::OpenURL)},
  };
  for (const auto& [name, set] : hooks)
    if (!set) engine::Log::Error(std::string("Start-up: ") + name + " is not wired.");
}

void FindGameComponents(GameEntry& entry) {
  FindMatchComponents(entry);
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
    // Game selection reads the loaded tables.
    GameSelectTableLoader::LoadFrom(GameEntry::DataTable);
    GameSelectManager::ResetInstance();
    MatchContext::GameSelect = &GameSelectManager::Instance();
    MatchLink::QuickGameStart = [] { GameSelectManager::Instance().QuickGameStart(); };
    MatchLink::GetExtraLevelIsUnlock = [](int id) { return GameSelectManager::Instance().GetExtraLevelIsUnlock(id); };
    MatchLink::UnlockExtralLevel = [](int id) { return GameSelectManager::Instance().UnlockExtralLevel(id); };
    MatchLink::GetFavoriteGame = [] { return GameSelectManager::Instance().GetFavoriteGame(); };
    MenuServices::PlaySoundHook = [](int soundId) { SoundExtension::PlaySound(GameEntry::Sound, soundId); };
    MenuServices::GetTextHook = [](const std::string& key) {
      return GameEntry::Localization ? GameEntry::Localization->GetString(key) : key;
    };
    MenuServices::GetGoldHook = []() -> long {
      return GameEntry::Currency ? GameEntry::Currency->Get(CurrencyType::Gold) : 0;
    };
    MenuServices::CostGoldHook = [](long amount) {
      if (GameEntry::Currency) GameEntry::Currency->Sub(CurrencyType::Gold, static_cast<int32_t>(amount));
    };
    WireMenuServices();
    ReportUnwiredHooks();
  };
  GameEntry::Hooks.procedures = [] {
    std::vector<std::unique_ptr<engine::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<ProcedureGaming>());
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
  GamingComponent* gaming = MatchContext::Gaming;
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

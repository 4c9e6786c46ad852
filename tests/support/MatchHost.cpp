/*
 * Builds the framework objects a match needs, wires them into the gaming component's services and
 * drives matches frame by frame. Open creates the components first, then the optional procedure
 * machine and forms; Close undoes this and puts back the form registrations it replaced. SetMatch,
 * EnterMatch and StartMatch build on each other: store the match data, enter the game, step until
 * it runs. Tap, Steer and the match clock then work on whatever game manager is current. The host
 * must be open before any match is set.
 */
#include "MatchHost.h"

#include <climits>
#include <cmath>

#include "engine/assets/AssetRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameCommonUtils.h"
#include "match/GameCountDownView.h"
#include "match/GameDiceItem.h"
#include "match/GameDiceView.h"
#include "match/GameTrunItem.h"
#include "match/GameTurnView.h"
#include "match/GameWinView.h"
#include "match/MatchFormId.h"
#include "match/MenuFormId.h"
#include "match/ProcedureGaming.h"
#include "match/controller/JoyStickControllerView.h"
#include "match/controller/TouchControllerView.h"

namespace Vorn::Main {

namespace {

std::string FormPath(int id) { return "Assets/GameMain/VResources/UI/TestForm" + std::to_string(id) + ".tpl"; }

engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
  return engine::RectTransform::CreateObject(name, parent)->gameObject();
}

}  // namespace

int RecordingProgression::GetAchievementLimit(int id) {
  // An id without a chosen target gets the largest int, so ordinary counts stay below it and the
  // achievement does not complete by accident.
  auto it = achievementLimits.find(id);
  return it == achievementLimits.end() ? INT_MAX : it->second;
}

int RecordingProgression::GetDailyTaskLimit(int id) {
  auto it = dailyTaskLimits.find(id);
  return it == dailyTaskLimits.end() ? INT_MAX : it->second;
}

// The step of 1/60 second has to agree with the factor 60 in StepToMatchTime and StepUntil, which
// turn seconds into frames.
MatchHost::MatchHost(Options options) : eng(engine::Engine::Options{options.seed, 1.0 / 60.0}), options_(options) {}

// Covers a host whose owner never closed it. After an explicit Close this does nothing, since
// open_ is already false.
MatchHost::~MatchHost() { Close(); }

void MatchHost::RegisterFormBuilder(int formId, std::function<void(engine::GameObject*)> build) {
  std::string path = FormPath(formId);
  // The builder runs later, when the form is opened, so it keeps its own copies of the id and the
  // build function.
  engine::AssetRegistry::Get().RegisterBuilder(path, [formId, build](engine::Transform* parent) {
    engine::GameObject* root = UiObject("Form" + std::to_string(formId), parent);
    build(root);
    return root;
  });
  // Must come before RegisterForm, which would otherwise leave the new registration to be
  // remembered as the old one. An id without an earlier form is stored with an empty value.
  replacedForms_.emplace_back(formId, MatchServices::FindForm(formId));
  MatchServices::RegisterForm(formId, {path, "Main"});
  formPaths_.push_back(path);
}

void MatchHost::Open() {
  framework = engine::GameObject::Create("Framework");
  events = framework->AddComponent<engine::EventComponent>();
  entities = framework->AddComponent<engine::EntityComponent>();
  entities->AddEntityGroup("Game");
  entities->AddEntityGroup("Effect");
  ui = framework->AddComponent<engine::UIComponent>();
  ui->AddUIGroup("Main", 1);
  ui->AddUIGroup("First", 2);
  settings = framework->AddComponent<engine::SettingComponent>();
  base = framework->AddComponent<engine::BaseComponent>();
  gaming = framework->AddComponent<GamingComponent>();
  camera = engine::GameObject::Create("Main Camera");

  MatchServices::Wiring& w = gaming->services().wiring;
  w.event = events;
  w.entity = entities;
  w.ui = ui;
  w.setting = settings;
  w.base = base;
  // This and the sound callback write into the host's own vectors through `this`, so the host has
  // to outlive their use.
  w.showMessage = [this](const std::string& text) { toasts.push_back(text); };
  w.playSound = [this](int id) { sounds.push_back(id); };
  // Set before the optional parts, so Close also cleans up a host that returns early below for
  // lack of match forms.
  open_ = true;

  if (options_.procedures) {
    w.mainCamera = camera->transform();
    w.analytics = &analytics;
    w.progression = &progression;
    w.gameSelect = &gameSelect;
    w.mainProcedure = std::type_index(typeid(TestMainProcedure));
    std::vector<std::unique_ptr<engine::ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<TestMainProcedure>());
    procedures.push_back(std::make_unique<ProcedureGaming>(gaming));
    fsm = std::make_unique<engine::ProcedureFsm>();
    fsm->Initialize(std::move(procedures));
    fsm->Start<TestMainProcedure>();
  }
  if (!options_.matchForms) return;
  // RegisterForm runs this filler before it adds the form's logic, so the children already exist
  // when the logic component arrives.
  RegisterForm<GameCountDownView>(MatchFormId::GameCountDownView, [](engine::GameObject* go) {
    UiObject("Count", go->transform())->AddComponent<engine::Text>();
  });
  RegisterForm<GameWinView>(MatchFormId::GameWinView, [](engine::GameObject* go) {
    UiObject(GameWinView::BadgeTemplateName, go->transform())->AddComponent<engine::Image>();
  });
  RegisterForm<GameDiceView>(MatchFormId::GameDiceView, [](engine::GameObject* go) {
    for (int i = 1; i <= 4; ++i) {
      engine::GameObject* badge = UiObject("Dice" + std::to_string(i), go->transform());
      // The three images are created before GameDiceItem is added, so the item finds its parts in
      // place.
      for (const char* part : {GameDiceItem::AngleName, GameDiceItem::CirleName, GameDiceItem::PlayIconName}) {
        UiObject(part, badge->transform())->AddComponent<engine::Image>();
      }
      badge->AddComponent<GameDiceItem>();
    }
  });
  RegisterForm<GameTurnView>(MatchFormId::GameTurnView, [](engine::GameObject* go) {
    for (int i = 1; i <= 4; ++i) {
      engine::GameObject* banner = UiObject("Turn" + std::to_string(i), go->transform());
      banner->AddComponent<engine::Image>();
      banner->AddComponent<GameTrunItem>();
    }
  });
  RegisterForm<RecordingForm>(MatchFormId::GameOverView);
  // The controller forms build their own buttons and sticks.
  RegisterForm<TouchControllerView>(MenuFormId::TouchControllerView);
  RegisterForm<JoyStickControllerView>(MenuFormId::JoyStickControllerView);
}

// Order matters. Captured handlers go first, so they see nothing of the shutdown; the game is left
// while the procedure machine and the components still exist; the objects are destroyed last. A
// second call returns at once.
void MatchHost::Close() {
  if (!open_) return;
  open_ = false;
  captured_.Clear();
  if (gaming != nullptr) gaming->ExitGame();
  if (fsm) fsm->Shutdown();
  fsm.reset();
  for (const std::string& path : formPaths_) engine::AssetRegistry::Get().UnregisterBuilder(path);
  formPaths_.clear();
  // Walked backwards so that an id registered twice ends with its original form. If A was replaced
  // by B and B by C, the saved entries are A, B; restoring B and then A leaves A.
  for (auto it = replacedForms_.rbegin(); it != replacedForms_.rend(); ++it) {
    if (it->second) {
      MatchServices::RegisterForm(it->first, *it->second);
    } else {
      MatchServices::UnregisterForm(it->first);
    }
  }
  replacedForms_.clear();
  eng.DestroyAllObjects();
  gaming = nullptr;
}

MatchServices& MatchHost::services() const {
  if (gaming != nullptr) return gaming->services();
  // Shared by hosts that are not open, so FormOpen and Form can be called without a gaming
  // component.
  static MatchServices none;
  return none;
}

std::shared_ptr<GamingData> MatchHost::SetMatch(GameID gameID, PlayerCountType mode, GameAIType ai, int computers) {
  // Negative means not given, and leaves the stored count alone; 0 is a real choice and is stored.
  if (computers >= 0) settings->SetInt(GameCommonUtils::GameAINumKey(static_cast<int>(gameID), mode), computers);
  auto data = std::make_shared<GamingData>();
  data->gameID = gameID;
  data->playerCountType = mode;
  data->gameAIType = ai;
  gaming->SetCurGamingData(data);
  return data;
}

void MatchHost::EnterMatch(GameID gameID, PlayerCountType mode, GameAIType ai, int computers) {
  SetMatch(gameID, mode, ai, computers);
  // With a procedure machine the match starts by a state change, which gives it a procedure to
  // return from; without one the component is entered directly.
  if (fsm) {
    fsm->ChangeState<ProcedureGaming>();
  } else {
    gaming->EnterGame();
  }
}

bool MatchHost::StartMatch(GameID gameID, PlayerCountType mode, GameAIType ai, int computers) {
  EnterMatch(gameID, mode, ai, computers);
  // At most 6 seconds of game time, or 6 * 60 + 1 = 361 frames. A game that is still not running
  // by then gives false.
  return StepUntil([this] { return Manager() != nullptr && Manager()->IsGaming(); }, 6);
}

BaseGamingManager* MatchHost::Manager() const {
  // Null before Open, after Close, between games, and when the current manager is not a
  // BaseGamingManager.
  return gaming != nullptr ? dynamic_cast<BaseGamingManager*>(gaming->curGameManager) : nullptr;
}

double MatchHost::MatchTime() const {
  BaseGamingManager* manager = Manager();
  // Without a manager the start counts as 0, so the result is the engine's whole running time.
  return engine::Time::timeAsDouble() - (manager != nullptr ? manager->GetGameStartTime() : 0.0);
}

void MatchHost::StepToMatchTime(double seconds) {
  // Rounded, because a difference such as 89.9999 frames must give 90 and not 89. From 2.5 to 4.0
  // seconds it is 90 steps; a time already passed gives a negative count and no step.
  int frames = static_cast<int>(std::lround((seconds - MatchTime()) * 60.0));
  for (int i = 0; i < frames; ++i) eng.Step();
}

void MatchHost::Tap(int seat) {
  // A tap with no game running is dropped, so a test may tap before or after a match.
  if (gaming->curGameManager != nullptr) gaming->curGameManager->OnPlayerTouchDown(seat);
}

void MatchHost::Steer(int seat, engine::Vector2 direction) {
  if (gaming->curGameManager != nullptr) gaming->curGameManager->OnPlayerJoystickMove(seat, direction);
}

}  // namespace Vorn::Main

#include "MatchFixture.h"

#include "StubGame.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameCountDownView.h"
#include "match/GameDiceItem.h"
#include "match/GameDiceView.h"
#include "match/GameTrunItem.h"
#include "match/GameTurnView.h"
#include "match/GameWinView.h"
#include "match/MatchFormId.h"
#include "match/ProcedureGaming.h"

namespace Vorn::Main {

namespace {

// This path is the key that ties a form's builder to its registration and later removes the
// builder, so all three must use this function.
std::string FormPath(int id) { return "Assets/GameMain/VResources/UI/TestMatchForm" + std::to_string(id) + ".tpl"; }

engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
  return engine::RectTransform::CreateObject(name, parent)->gameObject();
}

template <class Form>
void RegisterFormBuilder(int id, std::function<void(engine::GameObject*)> fill = nullptr) {
  // The id and the fill function are captured by value, because the builder runs after this
  // function has returned.
  engine::AssetRegistry::Get().RegisterBuilder(FormPath(id), [id, fill](engine::Transform* parent) {
    engine::GameObject* go = UiObject("Form" + std::to_string(id), parent);
    // Children are created before the form component is added, so they already exist when the form
    // looks for them.
    if (fill) fill(go);
    go->AddComponent<Form>();
    return go;
  });
  MatchContext::RegisterForm(id, {FormPath(id), "Main"});
}

}  // namespace

void MatchFixture::SetUp() {
  engine::GameObject* fw = engine::GameObject::Create("Framework");
  events = fw->AddComponent<engine::EventComponent>();
  entities = fw->AddComponent<engine::EntityComponent>();
  entities->AddEntityGroup("Game");
  ui = fw->AddComponent<engine::UIComponent>();
  // The group name must match the "Main" that RegisterFormBuilder gives to every form.
  ui->AddUIGroup("Main", 1);
  settings = fw->AddComponent<engine::SettingComponent>();
  base = fw->AddComponent<engine::BaseComponent>();
  gaming = fw->AddComponent<GamingComponent>();
  camera = engine::GameObject::Create("Main Camera");

  // Reset comes before the assignments; placed after them, it would wipe the pointers just set.
  MatchContext::Reset();
  MatchContext::Event = events;
  MatchContext::Entity = entities;
  MatchContext::UI = ui;
  MatchContext::Setting = settings;
  MatchContext::Base = base;
  MatchContext::Gaming = gaming;
  MatchContext::MainCamera = camera->transform();
  MatchContext::Analytics = &analytics;
  MatchContext::Progression = &progression;
  MatchContext::GameSelect = &gameSelect;
  MatchContext::MainProcedure = std::type_index(typeid(TestMainProcedure));
  // The hook keeps a pointer to this fixture, so it must not stay installed after the test; the
  // Reset in TearDown clears the context.
  MatchContext::ShowMessageHook = [this](const std::string& text) { toasts.push_back(text); };

  RegisterFormBuilder<GameCountDownView>(MatchFormId::GameCountDownView, [](engine::GameObject* go) {
    UiObject("Count", go->transform())->AddComponent<engine::Text>();
  });
  RegisterFormBuilder<GameWinView>(MatchFormId::GameWinView, [](engine::GameObject* go) {
    UiObject(GameWinView::BadgeTemplateName, go->transform())->AddComponent<engine::Image>();
  });
  RegisterFormBuilder<GameDiceView>(MatchFormId::GameDiceView, [](engine::GameObject* go) {
    // Badges are named Dice1 to Dice4, one per seat. Each gets its three image parts before its
    // GameDiceItem is added.
    for (int i = 1; i <= 4; ++i) {
      engine::GameObject* badge = UiObject("Dice" + std::to_string(i), go->transform());
      for (const char* part : {GameDiceItem::AngleName, GameDiceItem::CirleName, GameDiceItem::PlayIconName}) {
        UiObject(part, badge->transform())->AddComponent<engine::Image>();
      }
      badge->AddComponent<GameDiceItem>();
    }
  });
  RegisterFormBuilder<GameTurnView>(MatchFormId::GameTurnView, [](engine::GameObject* go) {
    for (int i = 1; i <= 4; ++i) {
      engine::GameObject* banner = UiObject("Turn" + std::to_string(i), go->transform());
      banner->AddComponent<engine::Image>();
      banner->AddComponent<GameTrunItem>();
    }
  });
  RegisterFormBuilder<RecordingForm>(MatchFormId::GameOverView);

  std::vector<std::unique_ptr<engine::ProcedureBase>> procedures;
  procedures.push_back(std::make_unique<TestMainProcedure>());
  procedures.push_back(std::make_unique<ProcedureGaming>());
  fsm = std::make_unique<engine::ProcedureFsm>();
  // The machine takes ownership of both procedures, and the vector must not be used afterwards. A
  // procedure has to be in this list before Start or ChangeState can name it.
  fsm->Initialize(std::move(procedures));
  fsm->Start<TestMainProcedure>();
}

void MatchFixture::TearDown() {
  // The machine is shut down first, while the scene objects and MatchContext are still there for a
  // procedure that uses them on its way out.
  fsm->Shutdown();
  // This list must name every form registered in SetUp; one left out would keep its builder in the
  // shared registry.
  for (int id : {MatchFormId::GameCountDownView, MatchFormId::GameWinView, MatchFormId::GameDiceView,
                 MatchFormId::GameTurnView, MatchFormId::GameOverView}) {
    engine::AssetRegistry::Get().UnregisterBuilder(FormPath(id));
  }
  eng.DestroyAllObjects();
  MatchContext::Reset();
}

void MatchFixture::EnterMatch(GameID gameID, PlayerCountType mode, GameAIType ai) {
  auto data = std::make_shared<GamingData>();
  data->gameID = gameID;
  data->playerCountType = mode;
  data->gameAIType = ai;
  // The data is set before the state change, so the gaming procedure finds it on entry. Opponents
  // stay at the default of 0 unless a test changes gameAINum.
  gaming->SetCurGamingData(data);
  fsm->ChangeState<ProcedureGaming>();
}

}  // namespace Vorn::Main

#pragma once
// A headless scene for the controller and menu forms: the framework components the forms reach,
// the forms registered by form id (built by the forms themselves), a recording game manager and
// recording stand-ins for analytics, sounds, ads and the gold wallet.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/BaseComponent.h"
#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/GamingComponent.h"
#include "match/IGamingManager.h"
#include "match/MatchContext.h"
#include "match/menu/MenuServices.h"

namespace Vorn::Main {

// Every manager call as one line.
class RecordingManager : public IGamingManager {
 public:
  std::vector<std::string> calls;
  float initTime = 0;
  std::vector<int> trueList;
  void InitGame(const std::any&) override {}
  void StartGame() override {}
  void ExitGame() override {}
  void GameEnd(int) override {}
  void GameRestart() override {}
  void RestartGame() override {}
  void OnPlayerTouchDown(int p) override { calls.push_back("touch " + std::to_string(p)); }
  void OnPlayerJoystickDown(int p) override { calls.push_back("down " + std::to_string(p)); }
  void OnPlayerJoystickUp(int p) override { calls.push_back("up " + std::to_string(p)); }
  void OnPlayerJoystickMove(int p, engine::Vector2 v) override {
    char buf[96];
    std::snprintf(buf, sizeof buf, "move %d %.2f %.2f", p, static_cast<double>(v.x), static_cast<double>(v.y));
    calls.push_back(buf);
  }
  float GetGameStartTime() const override { return 0; }
  float GetGameInitTime() const override { return initTime; }
  int GetGameEndTime() const override { return 42; }
  const std::vector<int>& GetGameTrueList() const override { return trueList; }
};

class MenuFixture : public ::testing::Test {
 protected:
  static std::string FormPath(int id) {
    return "Assets/GameMain/VResources/UI/TestMenuForm" + std::to_string(id) + ".tpl";
  }
  template <class Form>
  void RegisterForm(int id) {
    engine::AssetRegistry::Get().RegisterBuilder(FormPath(id), [id](engine::Transform* parent) {
      engine::GameObject* go = engine::RectTransform::CreateObject("Form" + std::to_string(id), parent)->gameObject();
      go->AddComponent<Form>();
      return go;
    });
    MatchContext::RegisterForm(id, {FormPath(id), "Main"});
    registered_.push_back(id);
  }
  template <class T>
  T* Form(int formId) const {
    return dynamic_cast<T*>(MatchContext::GetUIForm(formId));
  }

  void SetUp() override {
    engine::GameObject* fw = engine::GameObject::Create("Framework");
    events = fw->AddComponent<engine::EventComponent>();
    entities = fw->AddComponent<engine::EntityComponent>();
    ui = fw->AddComponent<engine::UIComponent>();
    ui->AddUIGroup("Main", 1);
    settings = fw->AddComponent<engine::SettingComponent>();
    base = fw->AddComponent<engine::BaseComponent>();
    gaming = fw->AddComponent<GamingComponent>();
    MatchContext::Reset();
    MenuServices::Reset();
    MatchContext::Event = events;
    MatchContext::Entity = entities;
    MatchContext::UI = ui;
    MatchContext::Setting = settings;
    MatchContext::Base = base;
    MatchContext::Gaming = gaming;
    MatchContext::ShowMessageHook = [this](const std::string& t) { toasts.push_back(t); };
    MenuServices::PlaySoundHook = [this](int id) { sounds.push_back(id); };
    MenuServices::AnalyticsHook = [this](const std::string& l) { analytics.push_back(l); };
    MenuServices::ShowConfigAdHook = [this](const std::string& place, int type, MenuServices::AdCallback cb) {
      ads.push_back("show " + place + " " + std::to_string(type));
      adCallbacks.push_back(std::move(cb));
    };
    MenuServices::CloseConfigAdHook = [this](int type, const std::string& place) {
      ads.push_back("close " + place + " " + std::to_string(type));
    };
    MenuServices::GetGoldHook = [this] { return gold; };
    MenuServices::CostGoldHook = [this](long amount) { gold -= amount; };
    gaming->curGameManager = &manager;
  }
  void TearDown() override {
    gaming->curGameManager = nullptr;
    for (int id : registered_) engine::AssetRegistry::Get().UnregisterBuilder(FormPath(id));
    eng.DestroyAllObjects();
    MatchContext::Reset();
    MenuServices::Reset();
  }
  // Fires an event and lets the event component deliver it.
  void FireNow(engine::GameEventArgs* e) { events->FireNow(this, e); }

  engine::Engine eng;
  engine::EventComponent* events = nullptr;
  engine::EntityComponent* entities = nullptr;
  engine::UIComponent* ui = nullptr;
  engine::SettingComponent* settings = nullptr;
  engine::BaseComponent* base = nullptr;
  GamingComponent* gaming = nullptr;
  RecordingManager manager;
  std::vector<std::string> toasts, analytics, ads;
  std::vector<MenuServices::AdCallback> adCallbacks;
  std::vector<int> sounds;
  long gold = 0;

 private:
  std::vector<int> registered_;
};

}  // namespace Vorn::Main

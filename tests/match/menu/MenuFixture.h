#pragma once
// The game fixture for the controller and menu forms: no match forms and no procedures (each test
// registers the forms it opens), a recording game manager as the running one, and recording
// stand-ins for the menus' analytics, ads and gold wallet.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/IGamingManager.h"
#include "match/MatchServices.h"
#include "support/GameFixture.h"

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

class MenuFixture : public GameFixture {
 protected:
  MenuFixture() : GameFixture(Options{12345, false, false}) {}

  void SetUp() override {
    GameFixture::SetUp();
    services().wiring.menuAnalytics = [this](const std::string& l) { menuAnalytics.push_back(l); };
    services().wiring.showConfigAd = [this](const std::string& place, int type, MatchServices::AdCallback cb) {
      ads.push_back("show " + place + " " + std::to_string(type));
      adCallbacks.push_back(std::move(cb));
    };
    services().wiring.closeConfigAd = [this](int type, const std::string& place) {
      ads.push_back("close " + place + " " + std::to_string(type));
    };
    services().wiring.getGold = [this] { return gold; };
    services().wiring.costGold = [this](long amount) { gold -= amount; };
    gaming->curGameManager = &manager;
  }
  void TearDown() override {
    gaming->curGameManager = nullptr;
    GameFixture::TearDown();
  }
  // Delivers an event at once.
  void FireNow(engine::GameEventArgs* e) { events->FireNow(this, e); }

  RecordingManager manager;
  std::vector<std::string> menuAnalytics, ads;
  std::vector<MatchServices::AdCallback> adCallbacks;
  long gold = 0;
};

}  // namespace Vorn::Main

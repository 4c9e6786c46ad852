#pragma once
// A headless scene for match tests: the framework components, the match forms registered by form
// id, recording stand-ins for analytics, progression and game selection, and a procedure machine
// holding the gaming procedure and a stand-in main procedure.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/BaseComponent.h"
#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/ProcedureBase.h"
#include "engine/app/ProcedureFsm.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/core/Engine.h"
#include "match/GamingComponent.h"
#include "match/MatchContext.h"

namespace Vorn::Main {

// Every analytics call as one line: name and values joined by spaces.
struct RecordingAnalytics : IMatchAnalytics {
  std::vector<std::string> calls;
  void Add(std::string line) { calls.push_back(std::move(line)); }
  static std::string S(int v) { return std::to_string(v); }
  void OnGameStartEvent(const std::string& n, int g, int ai, int idx, int st) override {
    Add(n + " " + S(g) + " " + S(ai) + " " + S(idx) + " " + S(st));
  }
  void OnGameStartEvent(const std::string& n, int g, int idx, int st) override {
    Add(n + " " + S(g) + " " + S(idx) + " " + S(st));
  }
  void On1PGameOverEvent(const std::string& n, int g, int ai, bool win, int t, bool real, int idx) override {
    Add(n + " " + S(g) + " " + S(ai) + " " + S(win) + " " + S(t) + " " + S(real) + " " + S(idx));
  }
  void On2PGameOverEvent(const std::string& n, int g, const std::string& r, int t, bool real, int idx) override {
    Add(n + " " + S(g) + " " + r + " " + S(t) + " " + S(real) + " " + S(idx));
  }
  void OnInsightGameStartEvent(const std::string& n, int g, int ai, int st, int mode, int bots) override {
    Add(n + " " + S(g) + " " + S(ai) + " " + S(st) + " " + S(mode) + " " + S(bots));
  }
  void OnInsightGameEndEvent(const std::string& n, int g, int ai, int mode, int res, int t, int bots) override {
    Add(n + " " + S(g) + " " + S(ai) + " " + S(mode) + " " + S(res) + " " + S(t) + " " + S(bots));
  }
  void OnInsightUserAddDic(const std::string& n, int v) override { Add(n + " " + S(v)); }
};

struct RecordingProgression : IMatchProgression {
  std::vector<UpdateList> achievementUpdates, dailyTaskUpdates;
  bool allTasksFinished = false;
  int finishedTasks = 0;
  std::vector<int> finishedAchievements{0, 0};
  void UpdateAchievementData(const UpdateList& u, int, int) override { achievementUpdates.push_back(u); }
  void UpdateDailyTaskData(const UpdateList& u, int, int) override { dailyTaskUpdates.push_back(u); }
  bool IsAllTaskFinish() override { return allTasksFinished; }
  int curFinishTask() override { return finishedTasks; }
  void GetAchievementFinishList(std::vector<int>& list) override {
    list.insert(list.end(), finishedAchievements.begin(), finishedAchievements.end());
  }
};

struct RecordingGameSelect : IMatchGameSelect {
  std::vector<std::string> calls;
  void SetGameIndexInStart(GameID g, PlayerCountType) override { calls.push_back("start " + ToString(g)); }
  void SetGameIndexInEnd(GameID g, PlayerCountType) override { calls.push_back("end " + ToString(g)); }
};

// Stand-in for the game-over form: keeps what it was opened with.
class RecordingForm : public engine::UIFormLogic {
 public:
  std::any lastData;
  int opens = 0;
  void OnOpen(const std::any& userData) override {
    engine::UIFormLogic::OnOpen(userData);
    lastData = userData;
    ++opens;
  }
};

// Where a quit match returns to.
class TestMainProcedure : public engine::ProcedureBase {
 public:
  int enters = 0;
  void OnEnter(engine::ProcedureFsm& owner) override {
    engine::ProcedureBase::OnEnter(owner);
    ++enters;
  }
};

class MatchFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the match data and changes to the gaming procedure, as the main procedure does.
  void EnterMatch(GameID gameID, PlayerCountType mode, GameAIType ai = GameAIType::NotAI);
  template <class T>
  T* OpenForm(int formId) const {
    return dynamic_cast<T*>(MatchContext::GetUIForm(formId));
  }
  bool FormOpen(int formId) const { return MatchContext::GetUIForm(formId) != nullptr; }
  // Frames until `pred` holds, at most `maxSeconds` of real time; false when it never did.
  template <class P>
  bool StepUntil(P pred, double maxSeconds = 10) {
    int frames = static_cast<int>(maxSeconds * 60) + 1;
    for (int i = 0; i < frames; ++i) {
      if (pred()) return true;
      eng.Step();
    }
    return pred();
  }

  engine::Engine eng;
  engine::EventComponent* events = nullptr;
  engine::EntityComponent* entities = nullptr;
  engine::UIComponent* ui = nullptr;
  engine::SettingComponent* settings = nullptr;
  engine::BaseComponent* base = nullptr;
  GamingComponent* gaming = nullptr;
  engine::GameObject* camera = nullptr;
  RecordingAnalytics analytics;
  RecordingProgression progression;
  RecordingGameSelect gameSelect;
  std::unique_ptr<engine::ProcedureFsm> fsm;
  std::vector<std::string> toasts;
};

}  // namespace Vorn::Main

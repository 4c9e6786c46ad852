#pragma once
// A headless host for matches, shared by the tests (through GameFixture) and the benchmarks: the
// framework components the match flow reaches, the gaming component's match context wired to them
// and to recording stand-ins for progression, analytics and game selection, the match forms
// registered by form id,
// a procedure machine with the gaming procedure, captured sounds and toasts, and the steps of a
// match: enter a game, run to a match time, tap or steer a seat.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/BaseComponent.h"
#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/EventSubscriptions.h"
#include "engine/app/ProcedureBase.h"
#include "engine/app/ProcedureFsm.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/app/UIFormLogic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "match/BaseGamingManager.h"
#include "match/GamingComponent.h"
#include "match/IMatchAnalytics.h"
#include "match/IMatchGameSelect.h"
#include "match/IMatchProgression.h"
#include "match/MatchServices.h"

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
  void OnInsightRewardVedioEvent(const std::string& n, int scene, int gold) override {
    Add(n + " " + S(scene) + " " + S(gold));
  }
  void OnInsightGameZombieDieEvent(const std::string& n, int g, int level, const std::string& w1, const std::string& w2,
                                   const std::string& id) override {
    Add(n + " " + S(g) + " " + S(level) + " " + w1 + " " + w2 + " " + id);
  }
};

// The counts a match hands over, and the targets and finished counts a test chooses.
struct RecordingProgression : IMatchProgression {
  std::vector<UpdateList> achievementUpdates, dailyTaskUpdates;
  std::map<int, int> achievementLimits;  // targets; any other achievement has none
  std::map<int, int> dailyTaskLimits;    // targets of today's tasks; any other task has none
  bool allTasksFinished = false;
  int finishedTasks = 0;
  std::vector<int> finishedAchievements{0, 0};
  // The selected packages every game gets; none (no package data) unless a test sets them.
  std::optional<std::vector<int>> selectedPackages;
  void UpdateAchievementData(const UpdateList& u, int, int) override { achievementUpdates.push_back(u); }
  void UpdateDailyTaskData(const UpdateList& u, int, int) override { dailyTaskUpdates.push_back(u); }
  int GetAchievementLimit(int id) override;
  int GetDailyTaskLimit(int id) override;
  bool IsAllTaskFinish() override { return allTasksFinished; }
  int curFinishTask() override { return finishedTasks; }
  void GetAchievementFinishList(std::vector<int>& list) override {
    list.insert(list.end(), finishedAchievements.begin(), finishedAchievements.end());
  }
  std::optional<std::vector<int>> GetSelectedPackageData(int, bool) override { return selectedPackages; }
};

struct RecordingGameSelect : IMatchGameSelect {
  std::vector<std::string> calls;
  void SetGameIndexInStart(GameID g, PlayerCountType) override { calls.push_back("start " + ToString(g)); }
  void SetGameIndexInEnd(GameID g, PlayerCountType) override { calls.push_back("end " + ToString(g)); }
};

// Stand-in for a form a test only needs to see opened: keeps what it was opened with.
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

class MatchHost {
 public:
  struct Options {
    uint32_t seed = 12345;
    // The countdown, win, dice, turn and (recording) game-over forms, and both controller forms.
    bool matchForms = true;
    // A procedure machine of TestMainProcedure and ProcedureGaming, and the recording layers in
    // the match context.
    bool procedures = true;
  };

  MatchHost() : MatchHost(Options{}) {}
  explicit MatchHost(Options options);
  virtual ~MatchHost();

  void Open();
  void Close();

  // Builds a form's tree at a test path (`fill` adds its children) with Form as its logic, opened
  // by form id in group "Main"; undone by Close (a form the id had before comes back).
  template <class Form> void RegisterForm(int formId, std::function<void(engine::GameObject*)> fill = nullptr) {
    RegisterFormBuilder(formId, [fill](engine::GameObject* root) {
      if (fill) fill(root);
      root->AddComponent<Form>();
    });
  }
  template <class T> T* Form(int formId) const { return dynamic_cast<T*>(services().GetUIForm(formId)); }
  bool FormOpen(int formId) const { return services().GetUIForm(formId) != nullptr; }
  // The match context of the host's gaming component (a test plugs its own services into its
  // wiring); the unattached one before Open.
  MatchServices& services() const;

  // New match data for the gaming component, with `computers` stored as the mode's computer count
  // when given (else the stored or AIinfo default applies).
  std::shared_ptr<GamingData> SetMatch(GameID gameID, PlayerCountType mode, GameAIType ai = GameAIType::NotAI,
                                       int computers = -1);
  // Sets the match data and changes to the gaming procedure, as the main procedure does.
  void EnterMatch(GameID gameID, PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = -1);
  // Enters and runs the countdown: true when the match is running.
  bool StartMatch(GameID gameID, PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = -1);

  BaseGamingManager* Manager() const;
  // Game seconds since the running match started.
  double MatchTime() const;
  // Frames until `seconds` of game time have passed since the match start.
  void StepToMatchTime(double seconds);
  // Frames until `pred` holds, at most `maxSeconds` of game time; false when it never did.
  template <class P> bool StepUntil(P pred, double maxSeconds = 10) {
    int frames = static_cast<int>(maxSeconds * 60) + 1;
    for (int i = 0; i < frames; ++i) {
      if (pred()) return true;
      eng.Step();
    }
    return pred();
  }
  // A seat's control, as its on-screen button or stick sends it.
  void Tap(int seat);
  void Steer(int seat, engine::Vector2 direction);
  // `fn` sees every E delivered from now on, until Close.
  template <class E> void OnEvent(std::function<void(const E&)> fn) { captured_.Add<E>(events, std::move(fn)); }

  engine::Engine eng;
  engine::GameObject* framework = nullptr;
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
  // Sound ids played by the game or the menus, and toasts shown.
  std::vector<int> sounds;
  std::vector<std::string> toasts;

 private:
  void RegisterFormBuilder(int formId, std::function<void(engine::GameObject*)> build);
  Options options_;
  std::vector<std::string> formPaths_;
  std::vector<std::pair<int, std::optional<MatchServices::FormInfo>>> replacedForms_;
  engine::EventSubscriptions captured_;
  bool open_ = false;
};

}  // namespace Vorn::Main

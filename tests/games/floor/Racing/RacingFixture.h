#pragma once
// Racing on the game fixture: the game's templates and tuning from the data folder (or a tuning of
// the test's own, given before the first match), a top-down camera as the program has, the end
// events as they are delivered, and the game's pieces by seat; laps are driven through the
// finish line's trigger as the physics world reports it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "games/floor/Racing/RacingManager.h"
#include "games/floor/Racing/RacingPlayerEntity.h"
#include "games/floor/Racing/RacingTemplates.h"
#include "games/floor/Racing/RacingTuning.h"
#include "games/floor/Racing/RacingView.h"
#include "match/GameResultSystemInfo.h"
#include "match/MatchFormId.h"
#include "match/events/GameEndEventArgs.h"
#include "shell/UIFormId.h"
#include "support/GameFixture.h"

namespace Vorn::Main {

class RacingFixture : public GameFixture {
 protected:
  static constexpr int kViewId = static_cast<int>(UIFormId::RacingView);
  static constexpr int kCountdownId = MatchFormId::GameCountDownView;

  RacingFixture() : GameFixture(Options{7}) {}

  void SetUp() override {
    GameFixture::SetUp();
    engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
    auto* lens = camera->AddComponent<engine::Camera>();
    camera->SetTag("MainCamera");
    lens->orthographic = true;
    lens->orthographicSize = 40;
    RacingTemplates::Register();
    OnEvent<GameEndEventArgs>([this](const GameEndEventArgs& e) { endTeams.push_back(e.teamIndex); });
  }
  void TearDown() override {
    GameFixture::TearDown();
    RacingTemplates::Unregister();
  }

  // Races on the data folder's first track only, with `laps` laps.
  void UseOneTrack(int laps) {
    RacingTuning tuning = RacingTuning::Load();
    tuning.tracks.resize(1);
    tuning.tracks[0].runLaps = laps;
    RacingTemplates::Register(tuning);
  }

  // Enters Racing and runs the countdown; one more frame delivers the start to the cars.
  void StartMatch(PlayerCountType mode, GameAIType ai = GameAIType::NotAI, int computers = 0) {
    ASSERT_TRUE(MatchHost::StartMatch(GameID::Racing, mode, ai, computers));
    eng.Step();
  }
  RacingManager* manager() const { return RacingManager::Instance(); }
  RacingPlayerEntity* Car(int seat) const { return manager()->GetPlayer(seat); }
  RacingView* View() const { return Form<RacingView>(kViewId); }
  engine::Transform* Line() const { return manager()->currentTrack()->finishLine; }
  engine::Collider* LineCollider() const { return Line()->gameObject()->GetComponent<engine::Collider>(); }

  // Puts the car `along` units ahead of the finish line (behind it when negative).
  void Place(int seat, float along) {
    engine::Vector3 at = Line()->position() + Line()->forward() * along;
    Car(seat)->transform()->SetPosition(at);
    if (engine::Rigidbody* body = Car(seat)->body()) body->MovePosition(at);
  }
  // The car leaves the line's trigger on the side `along` says, or enters it from there.
  void Leave(int seat, float along) {
    Place(seat, along);
    Car(seat)->OnTriggerExit(LineCollider());
  }
  void Enter(int seat, float along) {
    Place(seat, along);
    Car(seat)->OnTriggerEnter(LineCollider());
  }
  // One lap: out of the line on its far side, round the track and in again from behind.
  void Lap(int seat) {
    Leave(seat, 3);
    Enter(seat, -3);
  }
  void FinishRun(int seat) {
    while (!Car(seat)->isGameOver()) Lap(seat);
  }

  // The race has ended and its rows are in.
  bool Ended() const { return Manager() != nullptr && !Manager()->IsGaming() && !Manager()->GetGameResults().empty(); }
  // The pause form's restart, with the last race's game-over form closed; returns once the new race
  // runs and its cars know it.
  void Restart() {
    if (FormOpen(MatchFormId::GameOverView)) services().CloseUIForm(MatchFormId::GameOverView);
    endTeams.clear();
    manager()->GameRestart();
    ASSERT_TRUE(StepUntil([this] { return Manager()->IsGaming(); }, 4));
    eng.Step();
  }
  const GameResultData* Row(int seat) const {
    for (const GameResultData& row : Manager()->GetGameResults())
      if (row.playerIndex == seat) return &row;
    return nullptr;
  }
  // The record line the game-over form opens with.
  const GameResultSystemInfo* ResultInfo() {
    StepUntil([this] { return FormOpen(MatchFormId::GameOverView); }, 3);
    auto* form = Form<RecordingForm>(MatchFormId::GameOverView);
    if (form == nullptr) return nullptr;
    auto* info = std::any_cast<std::shared_ptr<GameResultSystemInfo>>(&form->lastData);
    return info != nullptr ? info->get() : nullptr;
  }
  int Counted(const std::vector<IMatchProgression::UpdateList>& updates, int id) const {
    int n = 0;
    for (const auto& list : updates)
      for (const auto& [key, count] : list) n += key == id ? count : 0;
    return n;
  }
  int Achievement(int id) const { return Counted(progression.achievementUpdates, id); }
  int DailyTask(int id) const { return Counted(progression.dailyTaskUpdates, id); }
  std::string BestKey() const {
    return RacingManager::TrackKey(RacingManager::RacingBestScoreKey, manager()->currentTrack()->id);
  }

  std::vector<int> endTeams;
};

}  // namespace Vorn::Main

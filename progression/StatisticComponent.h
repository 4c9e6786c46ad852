#pragma once
// Finished matches and running time (counted in 60 s steps of game time, so pauses do not count),
// and the player's grade from "GradeInfo". Counting a finished match saves the settings store, so
// a crash or kill after a match loses none of its progress.
#include "engine/app/EventSubscriptions.h"
#include "engine/app/FrameworkComponent.h"

namespace Vorn::Main {

class GameEndEventArgs;

class StatisticComponent : public engine::FrameworkComponent {
 public:
  static constexpr const char* PlayerGameTimeKey = "PlayerGameTimeKey";
  static constexpr const char* PlayerGameCountKey = "PlayerGameCountKey";
  static constexpr int PlayerGameTimeAddInterval = 60;

  void Init();
  void Update() override;
  void OnDestroy() override;

  int PlayerGrade() const { return _playerGrade; }
  int PlayerGameCount() const { return _playerGameCount; }
  int PlayerGameTime() const { return _playerGameTime; }
  int GetPlayerGameTime() const { return _playerGameTime + static_cast<int>(_playerGameTimeFloat); }
  float PlayerGameTimeFloat() const { return _playerGameTimeFloat; }
  void AddGameTime(int time);

  // The match-end handler: one more finished match.
  void OnGameEnd();

 private:
  void ComputeGrade();
  void OnGameEndEvent(const GameEndEventArgs& e);

  int _playerGrade = 0;
  int _nextGradeCount = 0;
  int _playerGameCount = 0;
  int _playerGameTime = 0;
  float _playerGameTimeFloat = 0;
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main

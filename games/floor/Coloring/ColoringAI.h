#pragma once
// The computer painter of a Coloring seat. Every _switchTime seconds it draws a behaviour mode from
// its difficulty's weights and takes a target for it: a random area that is not its own (Attack,
// and None when nothing could be drawn), a random cell of the leading seat (StriveForVictory) or
// the nearest area that is not its own (Avoidance). It steers its seat towards the target at full
// speed through the manager, as the seat's stick would; arriving in an area of its own, or bumping
// into another painter or a wall, it switches to Avoidance at once.
#include <array>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ICollisionHandler.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class ColoringPlayerEntity;

class ColoringAI : public ComputerSeat, public engine::ICollisionHandler {
 public:
  static constexpr const char* TAG = "ColoringAI";
  enum class ColoringAIBehaviourMode { None = 0, Attack = 1, StriveForVictory = 2, Avoidance = 3 };
  static const char* ToString(ColoringAIBehaviourMode mode);

  // Plays a human seat of the running match at that level (benchmarks and seeded all-computer
  // matches): attached to the seat's painter, which it drives from the next start of play on (and
  // at once when play runs). The seat stays a human one for the rules.
  static ColoringAI* StandIn(int playerIndex, GameAIType level);

  void InitAI(ColoringPlayerEntity* entity, GameAIType gameAIType);
  void ResetAI();
  void UpdateAI(bool active);
  void OnGameEnd() {}

  void SwitchTargetPosition();
  void ChangeBehaviourMode(ColoringAIBehaviourMode mode);
  void ChangeTargetPosition();
  void CheckColoringArea();
  engine::Vector3 GetRandomPosition() const;
  engine::Vector3 GetMaxAreaPlayerRandomPosition() const;
  engine::Vector3 GetAvoidancePosition() const;

  // The frame's step, after every control of the frame has spoken (so a stand-in on a human seat
  // is not undone by that seat's idle stick).
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;

  bool isGaming = false;
  ColoringAIBehaviourMode behaviourMode() const { return _behaviourMode; }
  engine::Vector3 targetPosition() const { return _targetPosition; }
  float timeInterval() const { return _timeInterval; }
  float switchTime() const { return _switchTime; }
  GameAIType aiType() const { return _aIType; }
  ColoringPlayerEntity* entity() const { return _entity; }
  // The weights this painter draws with (entry 0 Attack, 1 StriveForVictory, 2 Avoidance); none
  // when it has no list.
  const std::vector<int>* randomWeight() const { return _hasWeights ? &_randomWeight : nullptr; }
  void SetRandomWeight(const std::vector<int>* weights);
  // What the painter did since it was set up, for tests and tuning: the modes drawn (by mode
  // value), and the switches to Avoidance on arriving in an own area and on bumps.
  struct Record {
    std::array<int, 4> draws{0, 0, 0, 0};
    int arrivals = 0;
    int bumps = 0;
  };
  const Record& record() const { return _record; }

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  int Seat() const;

  GameAIType _aIType = GameAIType::NotAI;
  ColoringPlayerEntity* _entity = nullptr;
  ColoringAIBehaviourMode _behaviourMode = ColoringAIBehaviourMode::None;
  std::vector<int> _randomWeight;
  bool _hasWeights = false;
  engine::Vector3 _targetPosition{0, 0, 0};
  float _switchTime = 3;
  float _timeInterval = 3;
  Record _record;
};

}  // namespace Vorn::Main

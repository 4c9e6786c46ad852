#pragma once
// The computer player of a GoldMiner seat. While its hook swings it waits a pause drawn from its
// level's range, then sends the hook out wherever it points; every n-th shot (its level's period)
// it instead waits until the hook points at the nearest gem, gold or lucky bag (the nearest stone
// when only stones are left). An aimed shot whose target the swing never reaches goes where the
// hook points after one whole swing, so the seat never stops shooting.
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class GoldMinerItemEntity;
class GoldMinerPlayerEntity;

class GoldMinerAI : public ComputerSeat {
 public:
  static constexpr const char* stretchName = "AIStretch";
  static constexpr float aimRayLength = 100;
  // One whole swing, there and back (90 degrees each way at 30 degrees a second).
  static constexpr float aimGiveUp = 6;

  // Plays a human seat of the running match at that level (benchmark, balance); the seat stays a
  // human one for the rules.
  static GoldMinerAI* StandIn(int playerIndex, GameAIType level);

  void OnInit(GameAIType gameAIType, GoldMinerPlayerEntity* playerEntity);
  void Update() override;
  void AIStretch();
  void CheckStretch();
  // The item an aimed shot waits for: the nearest that is not a stone, else the nearest.
  GoldMinerItemEntity* Target() const;
  // Whether the hook's line now meets the target's trigger within the aim's reach.
  bool RayReaches(const GoldMinerItemEntity* target) const;

  bool isPlaying() const { return _isPlaying; }
  bool stretchPending() const { return _isStretchCountDown; }
  bool aiming() const { return _isStretchClosest; }
  int stretchCount() const { return _stretchCount; }
  int loopNumb() const { return _loopNumb; }
  float minTime() const { return _minTime; }
  float maxTime() const { return _maxTime; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRetire() override;

 private:
  void OnGameStart(const GameStartEventArgs&);
  void OnGameEnd(const GameEndEventArgs&);
  bool CompareDistance(const GoldMinerItemEntity* a, const GoldMinerItemEntity* b) const;

  GoldMinerPlayerEntity* _playerEntity = nullptr;
  GameAIType _gameAIType = GameAIType::NotAI;
  bool _isPlaying = false;
  bool _isStretchCountDown = false;
  int _stretchCount = 0;
  int _loopNumb = 1;
  bool _isStretchClosest = false;
  float _aimSince = 0;
  float _minTime = 1;
  float _maxTime = 5;
  engine::EventSubscriptions _events;
};

}  // namespace Vorn::Main

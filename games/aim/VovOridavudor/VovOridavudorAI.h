#pragma once
// The computer king. Once its side may shoot it waits a little more than half a second, picks a
// target yaw (its first gate in an aimed series, a random yaw within its limits in a random
// series), turns towards it two degrees a frame through the manager's turning step, as a finger on
// the pad would, and shoots when it gets there. Easy aims two volleys, then throws one at random;
// Medium five and one; Hard nine and one.
#include "games/aim/VovOridavudor/VovOridavudorAIStep.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class VovOridavudorAI : public ComputerSeat {
 public:
  // Plays a person's side of the running match at that level (benchmarks and seeded all-computer
  // matches): attached to the side's king, which carries it from then on. The side stays a
  // person's for the rules.
  static VovOridavudorAI* StandIn(int playerIndex, GameAIType level);

  void InitAI(GameAIType aIType, int playerIndex);
  void Update() override;

  bool isGaming = false;
  float AIRotateSpeed = 20;
  float checkInterval = 0.5f;
  int AimCount = 0;
  int randomCount = 0;
  bool isAim = true;
  int aiPlayerIndex = 2;
  VovOridavudorAIStep vovOridavudorAIStep = VovOridavudorAIStep::Idle;

  float targetRotate() const { return _targetRotate; }
  int tempCount() const { return _tempCount; }

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  void Aim();
  void Turn();
  // A yaw as the side measures it: side 1 in (-180, 180], side 2 in [0, 360).
  float OnSide(float yaw) const;

  float _tempCheckInterval = 0;
  int _tempCount = 0;
  float _targetRotate = 0;
};

}  // namespace Vorn::Main

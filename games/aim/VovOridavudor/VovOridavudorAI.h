#pragma once
// The computer king. Once its side may shoot it waits (half a second at Medium; the tuning sets
// each level's wait), picks a target yaw (in an aimed series its first laid gate, or at levels
// that go for it the strongest, with the level's aim error; a random yaw within its limits in a
// random series), turns towards it two degrees a frame through the manager's turning step, as a finger on
// the pad would, and shoots when it gets there. Easy aims two volleys, then throws one at random;
// Medium five and one; Hard nine and one.
#include "games/aim/VovOridavudor/VovOridavudorAIStep.h"
#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class VovOridavudorSplitEntity;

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
  // From the tuning's row of the level: the largest error of an aimed volley, degrees either way,
  // and whether it goes for the strongest gate instead of the first laid one.
  float aimError = 0;
  bool strongestGate = false;
  VovOridavudorAIStep vovOridavudorAIStep = VovOridavudorAIStep::Idle;

  float targetRotate() const { return _targetRotate; }
  int tempCount() const { return _tempCount; }

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  void Aim();
  void Turn();
  // The gate an aimed volley goes for; none when the side has no gate shown.
  const VovOridavudorSplitEntity* TargetGate() const;
  // A yaw as the side measures it: side 1 in (-180, 180], side 2 in [0, 360).
  float OnSide(float yaw) const;

  float _tempCheckInterval = 0;
  int _tempCount = 0;
  float _targetRotate = 0;
};

}  // namespace Vorn::Main

/*
 * Plays a king as a small state machine run from Update(). In Idle it counts the wait while the
 * side may shoot, then Aim() picks a target yaw and switches to Rotate, where Turn() steps towards
 * it, shoots and goes back to Idle. InitAI() has to set the level's counts first, and nothing
 * moves until isGaming is true. Angles are compared on the side's own scale, the one its limits
 * use.
 */
#include "games/aim/VovOridavudor/VovOridavudorAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorPlayerEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorSplitEntity.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

VovOridavudorAI* VovOridavudorAI::StandIn(int playerIndex, GameAIType level) {
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  VovOridavudorPlayerEntity* king = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (king == nullptr) return nullptr;
  auto* ai = Attach<VovOridavudorAI>(king->gameObject());
  ai->InitAI(level, playerIndex);
  ai->isGaming = manager->IsGaming();
  king->AdoptComputer(ai);
  return ai;
}

void VovOridavudorAI::InitAI(GameAIType aIType, int playerIndex) {
  switch (aIType) {
    case GameAIType::Easy:
      AimCount = 2;
      randomCount = 1;
      break;
    case GameAIType::Medium:
      AimCount = 5;
      randomCount = 1;
      break;
    case GameAIType::Hard:
      AimCount = 9;
      randomCount = 1;
      break;
    // With both counts at 0, each Aim() takes _tempCount to -1 and flips isAim, so such a level
    // alternates one aimed and one random volley.
    default:
      AimCount = 0;
      randomCount = 0;
      break;
  }
  // What the rules leave open differs by level through the tuning: the wait, the aim's error and
  // which gate an aimed volley goes for.
  if (VovOridavudorManager* manager = VovOridavudorManager::Instance()) {
    const std::vector<VovOridavudorTuning::Computer>& rows = manager->tuning().computers;
    const auto row = static_cast<size_t>(DifficultyRow(aIType));
    // A level without a row keeps the wait, error and gate choice it already has.
    if (row < rows.size()) {
      checkInterval = rows[row].wait;
      aimError = rows[row].aimError;
      strongestGate = rows[row].strongestGate;
    }
  }
  _tempCount = AimCount;
  aiPlayerIndex = playerIndex;
  isAim = true;
  vovOridavudorAIStep = VovOridavudorAIStep::Idle;
  _tempCheckInterval = 0;
}

// Moves a yaw by at most one full turn: 350 becomes -10 for side 1, and -170 becomes 190 for side
// 2. Clamping and subtracting then need no care for the wrap.
float VovOridavudorAI::OnSide(float yaw) const {
  if (aiPlayerIndex == 1) return yaw > 180 ? yaw - 360 : yaw;
  return yaw < 0 ? yaw + 360 : yaw;
}

void VovOridavudorAI::Update() {
  if (!isGaming) return;
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  if (manager == nullptr) return;
  if (vovOridavudorAIStep == VovOridavudorAIStep::Idle) {
    // Time spent unable to shoot doesn't count towards the wait, but what was counted before is
    // kept.
    if (!manager->CanShoot(aiPlayerIndex)) return;
    _tempCheckInterval += engine::Time::deltaTime();
    // The wait must pass the interval, not just reach it (with the engine's slack on game time).
    if (_tempCheckInterval > checkInterval + 1e-6f) {
      _tempCheckInterval = 0;
      Aim();
    }
  } else if (vovOridavudorAIStep == VovOridavudorAIStep::Rotate) {
    Turn();
  }
}

void VovOridavudorAI::Aim() {
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  const engine::Vector2 limits = manager->GetPlayerLimitRotate(aiPlayerIndex);
  if (isAim) {
    engine::Vector3 target{0, 0, 0};
    // Without a gate the target stays the world origin.
    if (const VovOridavudorSplitEntity* gate = TargetGate()) target = gate->transform()->position();
    const engine::Vector3 v = target - manager->GetPlayerTransfomPosition(aiPlayerIndex);
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    float yaw = 0;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. A target at
    // the king's own place keeps yaw 0 and avoids a division by zero.
    if (length >= 1e-15f) yaw = std::acos(std::clamp(v.z / length, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    // acos covers just 0 to 180, so targets at negative x are mirrored: 170 becomes 190.
    if (target.x < 0) yaw = 360 - yaw;
    if (aimError > 0) yaw += engine::Random::Range(-aimError, aimError);
    // The error goes in before the clamp, so a badly missed aim still stays within the side's
    // limits.
    _targetRotate = std::clamp(OnSide(yaw), limits.x, limits.y);
  } else {
    _targetRotate = engine::Random::Range(limits.x, limits.y);
  }
  if (engine::Trace::enabled()) {
    engine::Trace::Emit("computer_aim", {{"side", aiPlayerIndex}, {"aimed", isAim}, {"yaw", _targetRotate}});
  }
  manager->EnterPlayerAim(aiPlayerIndex);
  vovOridavudorAIStep = VovOridavudorAIStep::Rotate;
  _tempCount -= 1;
  // With AimCount 2 and randomCount 1, _tempCount goes 2, 1, 0 over two aimed volleys, then flips
  // to one random volley and back.
  if (_tempCount <= 0) {
    isAim = !isAim;
    _tempCount = isAim ? AimCount : randomCount;
  }
}

const VovOridavudorSplitEntity* VovOridavudorAI::TargetGate() const {
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  const VovOridavudorSplitEntity* best = nullptr;
  int bestCount = 0;
  for (int id : manager->GetPlayerSplitList(aiPlayerIndex)) {
    const auto* gate = MatchEntities::Get<VovOridavudorSplitEntity>(id);
    // This returns on the first pass even if the lookup gave null, in which case Aim() falls back
    // to the origin.
    if (!strongestGate) return gate;  // the first laid gate, shown or not
    if (gate == nullptr) continue;
    const std::vector<VovOridavudorSplitData>& kinds = manager->tuning().splitDatas;
    const auto kind = static_cast<size_t>(gate->splitIndex());
    const int count = kind < kinds.size() ? kinds[kind].splitCount : 0;
    // Only a higher count replaces the best, so the earlier gate wins a tie: counts 2, 3, 3 pick
    // the second. The null test lets a gate with count 0 be chosen when nothing better exists.
    if (best == nullptr || count > bestCount) {
      best = gate;
      bestCount = count;
    }
  }
  return best;
}

void VovOridavudorAI::Turn() {
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  const float d = OnSide(manager->GetPlayerYaw(aiPlayerIndex)) - _targetRotate;
  // Less than a degree off counts as there: yaw 189.4 against target 190 gives -0.6, and it
  // shoots.
  if (std::fabs(d) < 1) {
    vovOridavudorAIStep = VovOridavudorAIStep::Idle;
    manager->PlayerShoot(aiPlayerIndex);
    _tempCheckInterval = 0;
    return;
  }
  // A positive difference means the king has turned past the target, as yaw 200 against 190, so
  // the step goes down.
  manager->MovePlayerRotate(aiPlayerIndex, d > 0 ? -AIRotateSpeed : AIRotateSpeed);
}

}  // namespace Vorn::Main

/*
 * Moves a seat's camera between its archer and the arrow in flight. SetTarget starts the
 * following, LateUpdate tracks the arrow, and SetBack glides home and then asks the manager
 * whether the round is over. _roundEnd is the flag the manager reads for that, cleared by Init and
 * SetTarget.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterCameraFollow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"

namespace Vorn::Main {

void ArcheryMasterCameraFollow::StopGlide() {
  if (tween != nullptr) tween->Kill(false);
  tween = nullptr;
}

void ArcheryMasterCameraFollow::Init(int playerIndex, engine::Vector3 startPos) {
  StopGlide();
  _playerIndex = playerIndex;
  _startFollow = false;
  _followTarget = nullptr;
  _roundEnd = false;
  // A fixed z of -10 keeps the camera off the plane z 0 where the arrows fly.
  _startPos = {startPos.x, startPos.y, -10};
  transform()->SetPosition(_startPos);
}

void ArcheryMasterCameraFollow::SetPositionx(float min, float max) {
  _minPositionx = min;
  _maxPositionx = max;
}

void ArcheryMasterCameraFollow::SetTarget(engine::GameObject* target) {
  StopGlide();
  _followTarget = target;
  _startFollow = true;
  _roundEnd = false;
}

void ArcheryMasterCameraFollow::SetBack() {
  _startFollow = false;
  _followTarget = nullptr;
  StopGlide();
  tween = engine::Tweens::Move(transform(), _startPos, backSeconds)->OnComplete([this] {
    // Must be set before CheckRoundEnd, which reads it from each seat camera; otherwise the last
    // camera home would not end the round.
    _roundEnd = true;
    ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
    if (manager == nullptr) return;
    manager->SetCueItemDis(_playerIndex);
    manager->CheckRoundEnd();
  });
}

void ArcheryMasterCameraFollow::LateUpdate() {
  if (!_startFollow || _followTarget == nullptr) return;
  const engine::Vector3 target = _followTarget->transform()->position();
  const engine::Vector3 own = transform()->position();
  // An arrow at height 12 is shown from height 3.5, so it can leave the top of the view.
  // std::clamp needs the minimum not to exceed the maximum.
  transform()->SetPosition(
      {std::clamp(target.x, _minPositionx, _maxPositionx), std::clamp(target.y, minPositiony, maxPositiony), own.z});
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance()) manager->SetCueItemDis(_playerIndex);
}

engine::Vector3 ArcheryMasterCameraFollow::Pos() const { return transform()->position(); }

}  // namespace Vorn::Main

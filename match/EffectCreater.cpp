/*
 * Adds up frame time and shows one effect whenever the interval is reached.
 */
#include "match/EffectCreater.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "match/EntityExtension.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

void EffectCreater::OnEnable() { _tempTime = 0; }

void EffectCreater::Update() {
  _tempTime += engine::Time::deltaTime();
  if (_tempTime < intervalTime) return;
  // Time beyond the interval is dropped: with 0.2 s frames, a 0.5 s interval fires every 0.6 s.
  _tempTime = 0;
  EntityExtension::ShowEffect(MatchServices::Of(this).entities(), effectName, transform()->position() + offSet,
                              transform()->rotation(), false);
}

}  // namespace Vorn::Main

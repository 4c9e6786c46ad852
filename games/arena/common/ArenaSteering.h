#pragma once
// The base of an arena game's computer steering, a behaviour on the hero's object. It acts only
// while `isGaming` is set (the hero sets and clears it with its own), walks the hero through the
// manager's OnAIMove and turns the hero's transform.
#include "engine/core/GameObject.h"
#include "games/arena/common/ArenaHero.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class ArenaSteering : public ComputerSeat {
 public:
  // The match ended: stop and forget what was chosen.
  virtual void OnGameEnd() { isGaming = false; }
  // The hero it steers (on the same object).
  ArenaHero* hero() const { return gameObject()->GetComponent<ArenaHero>(); }

  bool isGaming = false;

 protected:
  void OnRetire() override { isGaming = false; }
};

}  // namespace Vorn::Main

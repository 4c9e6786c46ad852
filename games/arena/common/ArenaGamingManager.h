#pragma once
// The manager base of the arena games: the running instance (GamingManager), the wave scheduler,
// the heroes' joystick steering and the computer steering's walk. A game derives
//
//   class XManager : public ArenaGamingManager<XManager> { ... ArenaHero* Hero(int) const override; };
//
// and runs `_waves.Step` over its chosen wave list each frame of the match.
#include <algorithm>

#include "engine/math/MathTypes.h"
#include "games/arena/common/ArenaHero.h"
#include "games/arena/common/WaveScheduler.h"
#include "match/GameCommonUtils.h"
#include "match/kit/GamingManager.h"

namespace Vorn::Main {

template <class TManager> class ArenaGamingManager : public GamingManager<TManager> {
 public:
  static constexpr int maxHeroCount = 4;

  // The stick of a human hero, every frame (zero when released). A hero that is out, or played by
  // a computer steering, ignores it; so does every hero outside the match unless the game turns
  // its heroes during the countdown.
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override {
    GamingManager<TManager>::OnPlayerJoystickMove(playerIndex, moveVector);
    if (!_stickOutsideMatch && !this->isGaming) return;
    ArenaHero* hero = Hero(playerIndex);
    if (hero == nullptr || hero->isDeath || hero->steering() != nullptr) return;
    hero->SteerByStick(moveVector);
  }

  // A computer steering's walk (1) or stand (0), taken while the match runs by a hero still in.
  void OnAIMove(int playerIndex, float moveSpeed) {
    if (!this->isGaming) return;
    ArenaHero* hero = Hero(playerIndex);
    if (hero == nullptr || hero->isDeath) return;
    hero->moveSpeed = moveSpeed;
  }

  // The hero of a seat, or nullptr.
  virtual ArenaHero* Hero(int playerIndex) const = 0;

  // Heroes of the match: the mode's humans and the computer seats, at most four.
  int HeroCount() const {
    if (this->cacheGamingData == nullptr) return 0;
    return std::min(maxHeroCount, GameCommonUtils::GetPlayerAndAICount(this->cacheGamingData->playerCountType));
  }

  const WaveScheduler& waves() const { return _waves; }

 protected:
  bool _stickOutsideMatch = false;
  WaveScheduler _waves;
};

}  // namespace Vorn::Main

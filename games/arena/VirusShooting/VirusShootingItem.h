#pragma once
// One player's badge on the VirusShooting HUD: the score (a tenth of the damage dealt) on the
// seat's colour, and the fire-rate and damage marks, shown from level 2 on.
#include "engine/core/Behaviour.h"
#include "games/arena/VirusShooting/VirusShootingBuffType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class VirusShootingItem : public engine::Behaviour {
 public:
  void ResetItem();
  void SetBgColor(int playerIndex);
  void SetScore(int score);
  void SetBuff(VirusShootingBuffType buffType, int buffNum);

  engine::Text* _scoreTxt = nullptr;
  engine::Text* _fireRateTxt = nullptr;
  engine::Text* _damageTxt = nullptr;
  engine::GameObject* _fireRateObj = nullptr;
  engine::GameObject* _damageObj = nullptr;
  engine::Image* _scoreBg = nullptr;
};

}  // namespace Vorn::Main

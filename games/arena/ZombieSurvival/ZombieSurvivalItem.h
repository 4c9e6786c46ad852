#pragma once
// One seat's badge on the ZombieSurvival HUD, in the seat colour: its kills, its blades (icon and
// level, hidden without blades) and its hand weapon (icon and level).
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class ZombieSurvivalItem : public engine::Behaviour {
 public:
  void SetBGColor(int playerIndex);
  void SetScore(int score);
  void ResetItem();
  void SetRoundWeapon(int roundWeaponLevel, int weaponType);
  void SetShootWeapon(int shootWeaponLevel, int weaponType);

  engine::Text* _scoreTxt = nullptr;
  engine::GameObject* _objRoundWeapon = nullptr;
  engine::Image* _imgRoundWeapon = nullptr;
  engine::Text* _txtRoundWeaponLevel = nullptr;
  engine::Image* _imgShootWeapon = nullptr;
  engine::Text* _txtShootWeaponLevel = nullptr;
  engine::Image* _imgBG = nullptr;
};

}  // namespace Vorn::Main

#pragma once
// The ZombieSurvival HUD (form 315001): a badge per human seat in its corner (kills, blades, hand
// weapon), the wave caption and the shared hearts at the top centre.
#include <any>
#include <string>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "match/kit/SeatHud.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vorn::Main {

class SetControllerViewEventArgs;
class ZombieSurvivalItem;

class ZombieSurvivalView : public engine::UIFormLogic {
 public:
  // Each badge stands upright between its seat's stick and the middle of its edge, clear of the
  // field, the sticks, the pause button and the wave strip.
  static constexpr float itemOffsetX = 232;
  static constexpr float itemOffsetY = 26;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void SetPlayerScore(int playerIndex, int score);
  void SetRoundWeaponLevel(int playerIndex, int roundWeaponLevel, int roundWeaponType);
  void SetShootWeaponLevel(int playerIndex, int shootWeaponLevel, int shootWeaponType);
  void SetWaveText(int wave);
  void SetBossText();
  void SetHeartCount(int heartCount);

  const std::vector<ZombieSurvivalItem*>& items() const { return _scoreItem; }
  const SeatHud& seats() const { return _seats; }
  int heartsShown() const;
  std::string waveText() const;

  engine::Text* _waveText = nullptr;
  std::vector<engine::GameObject*> _objHearts;

 private:
  ZombieSurvivalItem* Item(int playerIndex) const;
  void ResetSeat(int seat);

  std::vector<ZombieSurvivalItem*> _scoreItem;
  SeatHud _seats;
};

}  // namespace Vorn::Main

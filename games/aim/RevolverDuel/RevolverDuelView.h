#pragma once
// The RevolverDuel HUD (form 301001): each seat's cylinder and boots icon in its corner, in its
// colour (the per-seat part is the kit's SeatHud), following the manager's bullet-count and buff
// events.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class RevolverDuelBuffChangeEventArgs;
class RevolverDuelBulletCountChangeEventArgs;
class RevolverDuelUIItem;

class RevolverDuelView : public engine::UIFormLogic {
 public:
  static constexpr const char* nomalBulletResPath = "RevolverDuel/revolverduel_zidan";
  static constexpr const char* doubleBulletResPath = "RevolverDuel/revolverduel_sfa";
  static constexpr const char* cowboyBootsResPath = "RevolverDuel/revolverduel_maci";
  static constexpr const char* unlimitedBulletResPath = "RevolverDuel/revolverduel_wszd";
  // Where the corner rule puts the items: this far from the sides and from the top or bottom edge.
  static constexpr float itemOffsetX = 10;
  static constexpr float itemOffsetY = 242;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  const std::vector<RevolverDuelUIItem*>& items() const { return _revolverDuelUIItems; }

 private:
  RevolverDuelUIItem* ItemOf(int playerIndex) const;
  void OnBuffChange(const RevolverDuelBuffChangeEventArgs& e);
  void OnBulletCountChange(const RevolverDuelBulletCountChangeEventArgs& e);

  std::vector<RevolverDuelUIItem*> _revolverDuelUIItems;
  SeatHud _seats;
};

}  // namespace Vorn::Main

#pragma once
// The SlapTheFace HUD (form 309001): in each seat's corner that seat's timing bar with its
// swinging pointer, the pointer's shadow at each slap and the hit points (the per-seat part is the
// kit's SeatHud: corners, shown seats, hidden on a knock-out, laid out again on a re-layout). The
// manager calls SetHPProgress and PlayerAttack; every update the pointers follow the manager's.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class SlapTheFaceUIItem;

class SlapTheFaceView : public engine::UIFormLogic {
 public:
  // Where the corner rule puts the items: this far from the sides and from the top or bottom edge.
  static constexpr float itemOffsetX = 170;
  static constexpr float itemOffsetY = 348;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void SetHPProgress(int playerIndex, float progress);
  void PlayerAttack(int playerIndex);

  SlapTheFaceUIItem* ItemOf(int playerIndex) const;
  const std::vector<SlapTheFaceUIItem*>& items() const { return _slapTheFaceUIItems; }
  int curPlayerCount() const { return _curPlayerCount; }
  const SeatHud& seats() const { return _seats; }

 private:
  std::vector<SlapTheFaceUIItem*> _slapTheFaceUIItems;
  int _curPlayerCount = 0;
  SeatHud _seats;
};

}  // namespace Vorn::Main

#pragma once
// The MonsterRush HUD (form 305001): each hero's survival badge in its player's corner, in the
// seat's colour; the manager shows the shared score of the heroes still in every second. A
// controller re-layout (the restart's) shows "0" on every badge again.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class CommonScoreItem;

class MonsterRushView : public engine::UIFormLogic {
 public:
  // The corner rule's offsets: from the sides and from the top or bottom edge.
  static constexpr float itemOffsetX = 60;
  static constexpr float itemOffsetY = 300;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void SetPlayerScore(int playerIndex, int score);

  const std::vector<CommonScoreItem*>& items() const { return _scoreItem; }

 private:
  std::vector<CommonScoreItem*> _scoreItem;
  SeatHud _seats;
};

}  // namespace Vorn::Main

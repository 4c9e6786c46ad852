#pragma once
// The score form of Pool (320001): one badge per seat in its corner and colour, showing the balls
// of its colour pocketed so far, and the pause button (the game has no controller form).
#include <any>
#include <vector>

#include "match/MatchUiForm.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class PoolViewScoreItem;
class ScoreChangeEventArgs;

class PoolView : public MatchUiForm {
 public:
  // The badges' corner offsets: in the bands above and below the table.
  static constexpr float offsetX = 16;
  static constexpr float offsetY = 12;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  // The badge of seat `playerIndex`, or nullptr.
  PoolViewScoreItem* Item(int playerIndex) const;
  bool IsShown(int playerIndex) const { return _seats.IsShown(playerIndex); }

 private:
  void OnScoreChange(const ScoreChangeEventArgs& e);

  std::vector<PoolViewScoreItem*> _scoreItems;
  SeatHud _seats;
};

}  // namespace Vorn::Main

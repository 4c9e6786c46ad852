#pragma once
// The score form of MenoryCards (306001): one badge per seat, people and computers, in the seat's
// corner and colour, showing its pairs. Two seats sit in the oblique corners, three or four in the
// clockwise ones. The pause button is on it too: the game has no controller form.
#include <any>
#include <vector>

#include "match/MatchUiForm.h"

namespace Vorn::Main {

class MenoryCardsUIItem;
class ScoreChangeEventArgs;

class MenoryCardsView : public MatchUiForm {
 public:
  static constexpr float offsetX = 60;
  static constexpr float offsetY = 200;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  // The badge showing seat `playerIndex`, or nullptr.
  MenoryCardsUIItem* Item(int playerIndex) const;

 private:
  void ChangePlayerIndex();
  void OnScoreChange(const ScoreChangeEventArgs& e);

  std::vector<MenoryCardsUIItem*> _menoryCardsUIItems;
};

}  // namespace Vorn::Main

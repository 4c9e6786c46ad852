#pragma once
// The computer seats of MenoryCards. A computer seat remembers every card ever turned up, by
// anybody (a card's cardType), but its memory fails by chance: its difficulty's weights decide
// whether it takes a pair it knows, half-remembers one or picks at random. It decides both cards at
// the start of its turn (ClickItem with clickTime 1), turns the first up, and turns the second up
// when the manager says the first has finished turning (clickTime 2).
#include <vector>

#include "games/table/MenoryCards/MenoryCardsAIData.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class MenoryCardsItemEntity;

class MenoryCardsAI {
 public:
  static void ClickItem(const std::vector<MenoryCardsItemEntity*>& _allitem, int clickTime);
  // The same with the weights given (a stand-in for a person plays its own level).
  static void ClickItem(const std::vector<MenoryCardsItemEntity*>& _allitem, int clickTime,
                        const MenoryCardsAIData& data);
  // Makes the computer player play human seat `playerIndex` at `level` (benchmarks and the balance
  // tool); the seat stays a person's in the results.
  static void StandIn(int playerIndex, GameAIType level);
  // A person who never looks: taps a card place every half second on its turn, never looking at
  // what is there.
  static void Blind(int playerIndex, float seconds);

  // What the last first pick saw and chose, for tests.
  static std::vector<MenoryCardsItemEntity*> allitem;
  static std::vector<MenoryCardsItemEntity*> clickitem;
  static std::vector<MenoryCardsItemEntity*> notclickitem;
  static std::vector<MenoryCardsItemEntity*> selectItem;
  static MenoryCardsAIData aidata;

 private:
  static void ChoosePicks();
};

}  // namespace Vorn::Main

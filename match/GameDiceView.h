#pragma once
// The dice form (form 200012): lights the shown badges one after another like a spinning wheel for
// about diceTime - 2 seconds, stops on the starting player, pops that badge and closes itself, the
// final pass and the closing delay together lasting 2 s.
#include <any>
#include <vector>

#include "engine/tween/Sequence.h"
#include "match/GameDicViewData.h"
#include "match/MatchUiForm.h"

namespace engine {
class RectTransform;
}

namespace Vorn::Main {

class GameDiceItem;

class GameDiceView : public MatchUiForm {
 public:
  // Spin cycles for a show of diceTime seconds over n badges: (diceTime - 2) / (n x 0.2), rounded
  // halves to even; 0 when the quotient is not finite.
  static int CycleCount(float diceTime, int shownCount);
  // Seconds from the end of the show to the close: 1.75 - 0.5 x (dicePlayerIndex - 1).
  static float CloseDelay(int dicePlayerIndex);

  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void ChangePlayerIndex();
  void ResetItem();
  void PlayAni();
  void OnDiceEnd();
  void CloseView();

  const std::vector<GameDiceItem*>& GameDiceItems() const { return _gameDiceItems; }
  const std::vector<engine::RectTransform*>& ShowDicItems() const { return _showDicItems; }
  float DelyTime() const { return _delyTime; }

  engine::SequencePtr sequence;

 private:
  std::vector<GameDiceItem*> _gameDiceItems;
  GameDicViewData _cacheData;
  std::vector<engine::RectTransform*> _showDicItems;
  int _dicePlayerIndex = 1;
  float _diceTime = 3;
  float _delyTime = 0;
};

}  // namespace Vorn::Main

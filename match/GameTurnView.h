#pragma once
// The turn form (form 200013): pops up the banner of the player whose turn begins and closes itself
// after one second of game time.
#include <any>
#include <vector>

#include "match/GameTrunViewData.h"
#include "match/MatchUiForm.h"

namespace Vorn::Main {

class GameTrunItem;

class GameTurnView : public MatchUiForm {
 public:
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void ChangePlayerIndex();
  void CloseView();

  const std::vector<GameTrunItem*>& GameTrunItems() const { return gameTrunItems; }

 private:
  std::vector<GameTrunItem*> gameTrunItems;
  GameTrunViewData _cacheData;
  int _curIndex = 1;
};

}  // namespace Vorn::Main

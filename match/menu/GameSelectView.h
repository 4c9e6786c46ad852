#pragma once
// The game list (form 1002): the games offered for one player count in rank order, after a
// random-game item; each game item starts its game at the stored difficulty and carries an
// explanation and a difficulty button.
#include <any>
#include <vector>

#include "match/MatchEnums.h"
#include "match/MatchUiForm.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameSelectItem;

class GameSelectView : public MatchUiForm {
 public:
  engine::Transform* _gamelistConent = nullptr;
  GameSelectItem* _gameSelectItem = nullptr;
  engine::Text* _titleText = nullptr;
  std::vector<GameSelectItem*> _allgameSelectItem;
  // Where the list's top rests; each opening starts there, since the order changes between
  // openings and a kept scroll would put another game under the same place.
  float _listTopY = 0;

  // The dictionary key of the title of a player count; empty for other counts.
  static const char* TitleKey(PlayerCountType type);

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void CreateItem(PlayerCountType type);

  void OnReturnBtnClick();
  void OnGameSelectBtnClick();

  // The first item of the list is the random one (it keeps a drawn game as its data once pressed).
  bool IsRandomItem(const GameSelectItem* item) const {
    return !_allgameSelectItem.empty() && _allgameSelectItem.front() == item;
  }
};

}  // namespace Vorn::Main

/*
 * Shows the games offered for one player count as a scrolling list of cards. OnInit looks up the
 * parts, notes where the list rests and keeps a hidden card as template; OnOpen reads the player
 * count from userData, and CreateItem copies the template for the random entry and then for each
 * game. The cards and the bottom banner belong to one opening, and OnClose removes both. The order
 * in _allgameSelectItem carries meaning, since its first card is taken as the random one.
 */
#include "match/menu/GameSelectView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"
#include "match/menu/GameSelectItem.h"
#include "match/menu/MenuFormBuilder.h"
#include "match/selection/GameSelectManager.h"

namespace Vorn::Main {

const char* GameSelectView::TitleKey(PlayerCountType type) {
  switch (type) {
    case PlayerCountType::OnePlayer:
      return "UI/Title/1P";
    case PlayerCountType::TwoPlayer:
      return "UI/Title/2P";
    case PlayerCountType::ThreePlayer:
      return "UI/Title/3P";
    case PlayerCountType::FourPlayer:
      return "UI/Title/4P";
    case PlayerCountType::TwoPlayerVsTwoPlayer:
      return "UI/Title/2v2";
    default:
      return "";
  }
}

void GameSelectView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  engine::Transform* root = transform();
  MenuFormBuilder::Button(root, "ReturnBtn", [this] { OnReturnBtnClick(); });
  MenuFormBuilder::Button(root, "CloseBtn", [this] { OnGameSelectBtnClick(); });
  _titleText = MenuFormBuilder::Label(root, "Title");
  _gamelistConent = MenuFormBuilder::Child(root, "List")->transform();
  // Read here, before the player can scroll, so that OnOpen has the resting position to return to.
  // If the list has no RectTransform, the value stays 0 and OnOpen skips the reset.
  if (auto* list = dynamic_cast<engine::RectTransform*>(_gamelistConent)) _listTopY = list->anchoredPosition().y;
  if (_gameSelectItem == nullptr) {
    engine::GameObject* tpl = MenuFormBuilder::Child(root, "ItemTemplate");
    _gameSelectItem = tpl->GetComponent<GameSelectItem>();
    if (_gameSelectItem == nullptr) _gameSelectItem = tpl->AddComponent<GameSelectItem>();
    tpl->SetActive(false);
  }
}

void GameSelectView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  PlayerCountType type = PlayerCountType::OnePlayer;
  // any_cast does not convert between an enum and an int, so each is tried in turn; anything else
  // leaves the one-player list.
  if (const auto* t = std::any_cast<PlayerCountType>(&userData)) type = *t;
  if (const auto* n = std::any_cast<int>(&userData)) type = static_cast<PlayerCountType>(*n);
  _titleText->SetText(context().GetText(TitleKey(type)));
  CreateItem(type);
  if (auto* list = dynamic_cast<engine::RectTransform*>(_gamelistConent)) {
    // Leftover scroll movement is stopped first, or it could carry the list away from the position
    // set next.
    if (auto* scroll = list->gameObject()->GetComponent<engine::ScrollRect>()) scroll->StopMovement();
    list->SetAnchoredPosition({list->anchoredPosition().x, _listTopY});
  }
  context().ShowConfigAd("ba_004", MatchServices::AT_Banner_Bottom);
}

// Adds to _allgameSelectItem without clearing it, so it should run once per opening, with OnClose
// in between. A player count without a list gets no cards, not even the random one.
void GameSelectView::CreateItem(PlayerCountType type) {
  GameSelectManager& manager = GameSelectManager::Instance();
  const std::vector<GameSelectInfo*>* list = manager.GetInfoByPlayType(type);
  if (list == nullptr) return;
  auto make = [this]() {
    engine::GameObject* go = engine::GameObject::Instantiate(_gameSelectItem->gameObject(), _gamelistConent);
    // GameSelectItem::Clone returns a blank item whose parts are found in Awake, so the copy is
    // activated before SetGameData uses them.
    go->SetActive(true);
    GameSelectItem* item = go->GetComponent<GameSelectItem>();
    item->gameSelectView = this;
    _allgameSelectItem.push_back(item);
    return item;
  };
  // Must be made before the game cards, because IsRandomItem compares with the front of
  // _allgameSelectItem.
  GameSelectItem* random = make();
  random->gameObject()->SetName("Random");
  random->SetGameData(std::nullopt, "Icon0");
  const auto& rows = manager.GetItemData();
  // Infos and rows are matched by index, and the shorter list ends the loop: 8 infos with 6 rows
  // give 6 game cards, 7 with the random one.
  for (size_t k = 0; k < list->size() && k < rows.size(); ++k) {
    GameSelectInfo* info = (*list)[k];
    GameSelectItem* item = make();
    item->gameObject()->SetName("Game" + std::to_string(info->gameID));
    item->SetGameData(rows[k], info->Icon);
    if (info->NEW) item->SetNewIcon();
    // Called after SetNewIcon, so a game marked both ways ends up with the hot badge.
    if (info->Hot) item->SetHotIcon();
  }
}

void GameSelectView::OnReturnBtnClick() {
  CloseNow();
  context().OpenUIForm(MenuFormId::HomeView);
}

void GameSelectView::OnGameSelectBtnClick() { CloseNow(); }

void GameSelectView::OnClose(bool isShutdown, const std::any& userData) {
  MatchUiForm::OnClose(isShutdown, userData);
  for (GameSelectItem* item : _allgameSelectItem) engine::GameObject::Destroy(item->gameObject());
  // Besides dropping dead pointers, this makes the next opening's random card the front of the
  // list again.
  _allgameSelectItem.clear();
  context().CloseConfigAd(MatchServices::AT_Banner_Bottom, "ba_004");
}

}  // namespace Vorn::Main

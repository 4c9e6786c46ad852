/*
 * Runs one card of the game list, either a fixed game or the random entry. Awake finds or builds
 * the card's parts and binds its buttons, and it must run before the setters, which use those
 * parts unchecked. GameSelectView sets gameSelectView and fills the card through SetGameData; the
 * handlers need that pointer to tell the random entry from the others. A tap settles which game to
 * play, fires GameEnterEventArgs with the stored difficulty, reports the click and closes the
 * list.
 */
#include "match/menu/GameSelectItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/menu/GameSelectView.h"
#include "match/menu/MenuFormBuilder.h"
#include "match/selection/GameSelectManager.h"

namespace Vorn::Main {

namespace {

// A null result tells OnButtonClick to send no analytics for that player count; the game is still
// entered.
const char* ClickEvent(PlayerCountType t) {
  switch (t) {
    case PlayerCountType::OnePlayer:
      return "gameclick_1P";
    case PlayerCountType::TwoPlayer:
      return "gameclick_2P";
    case PlayerCountType::ThreePlayer:
      return "gameclick_3P";
    case PlayerCountType::FourPlayer:
      return "gameclick_4P";
    case PlayerCountType::TwoPlayerVsTwoPlayer:
      return "gameclick_2v2";
    default:
      return nullptr;
  }
}

}  // namespace

void GameSelectItem::Awake() {
  engine::Transform* root = transform();
  // The item's face takes the taps that start its game; the icon and name lie on it.
  if (gameObject()->GetComponent<engine::Image>() == nullptr) gameObject()->AddComponent<engine::Image>();
  _icon = MenuFormBuilder::Picture(root, "Icon");
  _nameText = MenuFormBuilder::Label(root, "Name");
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (button == nullptr) button = gameObject()->AddComponent<engine::Button>();
  button->onClick().AddListener([this] { OnButtonClick(); });
  _imgTip = MenuFormBuilder::Picture(root, "Tip");
  _imgTip->gameObject()->SetActive(false);
  _objExplain = MenuFormBuilder::Button(root, "ExplainBtn", [this] { OnExplainButtonClick(); });
  _objDifficulty = MenuFormBuilder::Button(root, "DifficultyBtn", [this] { OnGameDifficultyButtonClick(); });
}

// Without data the card becomes the random entry: it takes the random title and loses its
// difficulty button. With gameID 12 the name key is "Game/Gamename12".
void GameSelectItem::SetGameData(const std::optional<GameSelectData>& data, const std::string& iconPath) {
  _gameSelectData = data;
  Vorn::UIUtils::ReplaceImageAtlasInModules(_icon, "GameSelectView/" + iconPath, true);
  _nameText->SetText(
      MatchServices::Of(this).GetText(data ? "Game/Gamename" + std::to_string(data->gameID) : "UI/RandomGame"));
  _objDifficulty->SetActive(data.has_value());
}

// Shares the one badge image with SetHotIcon, so whichever is called last decides the picture.
void GameSelectItem::SetNewIcon() {
  Vorn::UIUtils::ReplaceImageAtlasInModules(_imgTip, "GameSelectView/newditu", false);
  _imgTip->gameObject()->SetActive(true);
}

void GameSelectItem::SetHotIcon() {
  Vorn::UIUtils::ReplaceImageAtlasInModules(_imgTip, "GameSelectView/tuijian", false);
  _imgTip->gameObject()->SetActive(true);
}

void GameSelectItem::SetDifficultyActive(bool active) { _objDifficulty->SetActive(active); }
void GameSelectItem::SetExplainActive(bool active) { _objExplain->SetActive(active); }

void GameSelectItem::OnButtonClick() {
  GamingComponent* gaming = MatchServices::Of(this).gaming();
  GameSelectManager& manager = GameSelectManager::Instance();
  int reportedID = 0;
  // Having data is not enough to mean a fixed game: the random card keeps its drawn game after a
  // press, so IsRandomItem is asked as well. A card without its view is treated as random too.
  if (_gameSelectData && gameSelectView != nullptr && !gameSelectView->IsRandomItem(this)) {
    if (gaming != nullptr) {
      gaming->GameStartType = 1;
      gaming->SetIsRandomGame(false);
    }
    reportedID = _gameSelectData->gameID;
  } else {
    if (gaming != nullptr) {
      gaming->GameStartType = 2;
      gaming->SetIsRandomGame(true);
    }
    const auto& rows = manager.GetItemData();
    // There is nothing to draw from, so no event is fired and the list stays open.
    if (rows.empty()) return;
    _gameSelectData = rows[engine::Random::Range(0, static_cast<int>(rows.size()))];
  }
  // A local copy keeps the report below independent of what the handlers of the event do to this
  // card.
  const GameSelectData data = *_gameSelectData;
  MatchServices::Of(this).Fire(this, GameEnterEventArgs::Create(static_cast<GameID>(data.gameID), data.gameType,
                                                                GameSelectManager::GetStoredDifficulty(data.gameID)));
  if (const char* name = ClickEvent(data.gameType)) {
    // A random start reports ID 0 but the index of the game actually drawn. A two-player game 7
    // tapped directly gives "OnGameIDEvent gameclick_2P 7" and its index; drawn at random, it
    // gives 0 in place of the 7.
    MatchServices::Of(this).MenuAnalytics(
        std::string("OnGameIDEvent ") + name + " " + std::to_string(reportedID) + " " +
        std::to_string(manager.GetGameIndex(static_cast<GameID>(data.gameID), data.gameType)));
  }
  // Kept last, because closing the view destroys its cards, this one included.
  if (gameSelectView != nullptr) gameSelectView->CloseNow();
}

// The random card is turned away even after a draw, when it does hold data, so its button does not
// show the rules of the last drawn game.
void GameSelectItem::OnExplainButtonClick() {
  if (_gameSelectData && gameSelectView != nullptr && !gameSelectView->IsRandomItem(this)) {
    MatchServices::Of(this).OpenUIForm(MenuFormId::GameExplainView, *_gameSelectData);
  }
}

void GameSelectItem::OnGameDifficultyButtonClick() {
  if (_gameSelectData && gameSelectView != nullptr && !gameSelectView->IsRandomItem(this)) {
    MatchServices::Of(this).OpenUIForm(MenuFormId::DifficultySelectView, *_gameSelectData);
  }
}

}  // namespace Vorn::Main

/*
 * Presents one game's description for reading, with closing as the only action. OnInit binds the
 * widgets by child name, and OnOpen relies on those pointers. It first fills the name, rules and
 * icon, which need just the GameSelectData passed in, and then the categories and panel colour,
 * which need the game's table row.
 */
#include "match/menu/GameExplainView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/menu/MenuFormBuilder.h"
#include "match/selection/GameSelectData.h"
#include "match/selection/GameSelectTables.h"

namespace Vorn::Main {

void GameExplainView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  engine::Transform* root = transform();
  MenuFormBuilder::Button(root, "CloseBtn", [this] { OnCloseButtonClick(); });
  _gameBg = MenuFormBuilder::Picture(root, "Bg");
  _gameIcon = MenuFormBuilder::Picture(root, "Icon");
  _gameNameTxt = MenuFormBuilder::Label(root, "Name");
  _gameDecTxt = MenuFormBuilder::Label(root, "Dec");
  _gameTypeTxt = MenuFormBuilder::Label(root, "Type");
}

void GameExplainView::GetTypeString(int type, std::string& text) const {
  auto it = GameSelectTables::Typeinfo.find(type);
  // An unknown category adds neither text nor a line break, so no blank lines appear.
  if (it == GameSelectTables::Typeinfo.end()) return;
  if (!text.empty()) text += "\n";
  text += context().GetText(it->second);
}

void GameExplainView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  const auto* data = std::any_cast<GameSelectData>(&userData);
  // The cast gives null when the form is opened with no data or another type, and the widgets then
  // keep their content.
  if (data == nullptr) return;
  _gameNameTxt->SetText(context().GetText("Game/Gamename" + std::to_string(data->gameID)));
  _gameDecTxt->SetText(context().GetText("Game/Gametips" + std::to_string(data->gameID)));
  Vorn::UIUtils::ReplaceImageAtlasInModules(_gameIcon, "GameSelectView/" + data->gameIcon, false);
  const GameSelectTables::GameInfoRow* row = GameSelectTables::FindGame(data->gameID);
  // Without a table row the name, rules and icon are already in place; the categories and colour
  // stay as they were.
  if (row == nullptr) return;
  std::string types;
  for (int t : {row->Type1, row->Type2, row->Type3}) GetTypeString(t, types);
  _gameTypeTxt->SetText(types);
  _gameBg->SetColor(GameCommonUtils::GetGameColor(row->ColorIndex));
  // Takes the colour from the picture, so it must follow SetColor for the ink to suit the new
  // panel.
  MenuFormBuilder::InkOnPanel(transform(), _gameBg->color());
}

}  // namespace Vorn::Main

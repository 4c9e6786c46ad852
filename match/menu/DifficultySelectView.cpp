/*
 * Lets a player set the difficulty and opponent count for one game and start it. OnInit binds the
 * widgets by child name; OnOpen takes a GameSelectData, fills them in and places the slider at the
 * stored difficulty. Colours and level name follow the slider every frame, while _aiType is
 * updated when the form opens and when a snap ends, and ChangeBtnState picks the play or gold
 * button from it. Playing closes the list, stores both choices, closes this form and then fires
 * the enter event, and that order matters.
 */
#include "match/menu/DifficultySelectView.h"

#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "match/GameCommonUtils.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/menu/AiNumItem.h"
#include "match/menu/MenuFormBuilder.h"
#include "match/selection/GameSelectManager.h"
#include "match/selection/GameSelectTables.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void DifficultySelectView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  engine::Transform* root = transform();
  MenuFormBuilder::Button(root, "ReturnBtn", [this] { OnReturnBtnClick(); });
  _playBtnObj = MenuFormBuilder::Button(root, "PlayBtn", [this] { OnPlayBtnClick(); });
  _playerBtnImg = _playBtnObj->GetComponent<engine::Image>();
  _goldBtnObj = MenuFormBuilder::Button(root, "GoldBtn", [this] { OnGoldBtnClick(); });
  _txtExtraPrice = MenuFormBuilder::Label(_goldBtnObj->transform(), "Price");
  _slider = MenuFormBuilder::Slider(root, "Slider", &_sliderImg, &_handleImg);
  _gameBg = MenuFormBuilder::Picture(root, "Bg");
  _gameIcon = MenuFormBuilder::Picture(root, "Icon");
  _gameNameTxt = MenuFormBuilder::Label(root, "Name");
  _gameDecTxt = MenuFormBuilder::Label(root, "Dec");
  _gameTypeTxt = MenuFormBuilder::Label(root, "Type");
  _levelText = MenuFormBuilder::Label(root, "Level");
  engine::GameObject* ai = MenuFormBuilder::Child(root, "AiNum");
  _aiNumItem = ai->GetComponent<AiNumItem>();
  if (_aiNumItem == nullptr) _aiNumItem = ai->AddComponent<AiNumItem>();
  auto* trigger = _slider->gameObject()->GetComponent<engine::EventTrigger>();
  if (trigger == nullptr) trigger = _slider->gameObject()->AddComponent<engine::EventTrigger>();
  // Snapping hangs on the end of a drag and not on value changes, because the snap itself moves
  // the slider through SetValue and a value listener would restart it on its own steps.
  trigger->AddListener(engine::EventTriggerType::EndDrag, [this](engine::BaseEventData&) { OnEndDrag(); });
  _slider->onValueChanged().AddListener([this](float v) { OnValueChange(v); });
}

void DifficultySelectView::GetTypeString(int type, std::string& text) const {
  auto it = GameSelectTables::Typeinfo.find(type);
  // An id without a Typeinfo entry leaves the text untouched, so an unused category slot adds no
  // stray space.
  if (it == GameSelectTables::Typeinfo.end()) return;
  if (!text.empty()) text += " ";
  text += context().GetText(it->second);
}

void DifficultySelectView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  // Cleared first so that opening without data does not keep the previous game. While it is empty,
  // the play and gold handlers return at once.
  _gameData.reset();
  if (const auto* data = std::any_cast<GameSelectData>(&userData)) _gameData = *data;
  const GameSelectData data = _gameData.value_or(GameSelectData{});
  _aiNumItem->InitAINum(data.gameID, data.gameType);
  // Zeroed because the table may have no row for this game; the slider range then becomes 0 and
  // GetAIType answers Medium.
  difficultyLevelsCount = 0;
  if (const GameSelectTables::GameInfoRow* row = GameSelectTables::FindGame(data.gameID)) {
    std::string types;
    for (int t : {row->Type1, row->Type2, row->Type3}) GetTypeString(t, types);
    _gameTypeTxt->SetText(types);
    _gameBg->SetColor(GameCommonUtils::GetGameColor(row->ColorIndex));
    // Reads the panel colour back, so it has to come after the colour is set.
    MenuFormBuilder::InkOnPanel(transform(), _gameBg->color());
    difficultyLevelsCount = static_cast<int>(row->Difficulty.size());
  }
  _aiType = GameSelectManager::GetStoredDifficulty(data.gameID);
  // One level gap is idleDuration / 3 = 1 unit long, so four levels give a maximum of 3 and two
  // levels give 1. With one level or none the range is 0, which the slider helpers check before
  // they divide.
  _maxValue = difficultyLevelsCount > 1 ? idleDuration / 3 * static_cast<float>(difficultyLevelsCount - 1) : 0;
  _slider->SetMaxValue(_maxValue);
  // Placed after the new maximum is set, so the value is not held to the range of the game shown
  // before.
  _slider->SetValueWithoutNotify(DifficultySlider::ValueOf(_aiType, _maxValue, difficultyLevelsCount));
  _gameNameTxt->SetText(context().GetText("Game/Gamename" + std::to_string(data.gameID)));
  _gameDecTxt->SetText(context().GetText("Game/Gametips" + std::to_string(data.gameID)));
  Vorn::UIUtils::ReplaceImageAtlasInModules(_gameIcon, "GameSelectView/" + data.gameIcon, false);
  context().ShowConfigAd("ba_002", MatchServices::AT_Banner_Bottom);
  _txtExtraPrice->SetText(std::to_string(GameSelectManager::UnlockExtraPrice));
  // Depends on _aiType, which was loaded above from the stored difficulty.
  ChangeBtnState();
}

void DifficultySelectView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  MatchUiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Polling the slider each frame covers both a drag and the snap tween, which is why
  // OnValueChange can stay empty.
  SetColor();
}

void DifficultySelectView::SetColor() {
  const engine::Color c = DifficultySlider::ColorAt(_slider->value(), _maxValue, difficultyLevelsCount);
  _sliderImg->SetColor(c);
  _playerBtnImg->SetColor(c);
  _handleImg->SetColor(c);
  if (_playBtnObj != nullptr)
    if (engine::GameObject* caption = _playBtnObj->FindChild("Text"))
      FormLayout::InkOn(caption->GetComponent<engine::Text>(), c);
  DifficultySlider::ShowLevel(_levelText, _slider->value(), _maxValue, difficultyLevelsCount);
}

void DifficultySelectView::OnEndDrag() {
  snap_.Snap(_slider, _maxValue, difficultyLevelsCount, false, [this] {
    // Runs once the tween has finished, when the slider rests on a step. A zero range passes 0
    // instead of dividing by it.
    _aiType = GetAIType(_maxValue > 0 ? _slider->value() / _maxValue : 0, difficultyLevelsCount);
    ChangeBtnState();
  });
  context().PlaySound(MatchServices::SoundClick);
}

void DifficultySelectView::ChangeBtnState() {
  const int gameID = _gameData ? _gameData->gameID : 0;
  const bool unlocked = GameSelectManager::Instance().GetExtraLevelIsUnlock(gameID);
  const bool extra = _aiType == GameAIType::Extra;
  // The two conditions are exact opposites, so one of the two buttons is shown and never both:
  // gold for a locked Extra level, play for everything else.
  _playBtnObj->SetActive(!extra || unlocked);
  _goldBtnObj->SetActive(extra && !unlocked);
}

void DifficultySelectView::OnReturnBtnClick() { CloseNow(); }

void DifficultySelectView::OnPlayBtnClick() {
  if (!_gameData) return;
  const GameSelectData data = *_gameData;
  // The list is a match-layer form: closed directly when open, else through the form operations.
  if (auto* list = dynamic_cast<MatchUiForm*>(context().GetUIForm(MenuFormId::GameSelectView))) {
    list->CloseNow();
  } else {
    context().CloseUIForm(MenuFormId::GameSelectView);
  }
  // Both choices are stored before CloseNow, because OnClose resets the opponent item and its
  // count drops to 0.
  GameSelectManager::SetStoredDifficulty(data.gameID, _aiType);
  if (context().settings() != nullptr) {
    context().settings()->SetInt(GameSelectManager::AINumKey(data.gameID, data.gameType), _aiNumItem->gameAINum);
  }
  const GameAIType aiType = _aiType;
  CloseNow();
  // A game chosen here is a game chosen from the list: its start type, and not a random game.
  if (GamingComponent* gaming = context().gaming()) {
    gaming->GameStartType = 1;
    gaming->SetIsRandomGame(false);
  }
  // Fired last, so that listeners find the start type and the random flag already set.
  context().Fire(this, GameEnterEventArgs::Create(static_cast<GameID>(data.gameID), data.gameType, aiType));
}

void DifficultySelectView::OnGoldBtnClick() {
  if (!_gameData) return;
  // A refused purchase shows a message and keeps the form open. A successful one goes straight on
  // to play, with _aiType still at Extra.
  if (!GameSelectManager::Instance().UnlockExtralLevel(_gameData->gameID)) {
    context().ShowMessage(context().GetText("Shop/warn2"));
    return;
  }
  OnPlayBtnClick();
}

void DifficultySelectView::OnClose(bool isShutdown, const std::any& userData) {
  // Stops a snap still in flight, whose completion would otherwise change _aiType and the buttons
  // of a closed form.
  snap_.Kill();
  MatchUiForm::OnClose(isShutdown, userData);
  // Destroys the count labels, since the next OnOpen builds a new set through InitAINum.
  _aiNumItem->ResetItem();
  context().CloseConfigAd(MatchServices::AT_Banner_Bottom, "ba_002");
}

}  // namespace Vorn::Main

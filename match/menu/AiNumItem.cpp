/*
 * Turns a game and a player count into a row of selectable opponent counts and keeps the picked
 * one in gameAINum. Awake finds or creates the child widgets and hooks up the slider. InitAINum
 * then loads the offered counts into showAiToggle, which maps a slider position to a count, and
 * sizes the slider and label strip from it. Moving the slider goes through OnValueChange, which
 * looks the position up in that vector. SetAiNumText only appends labels, so ResetItem has to run
 * before InitAINum is called again, or the old labels remain beside the new ones.
 */
#include "match/menu/AiNumItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/VornString.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/selection/GameSelectTables.h"

namespace Vorn::Main {

void AiNumItem::Awake() {
  engine::Transform* root = transform();
  if (_slider == nullptr) {
    engine::Transform* t = root->Find("Slider");
    if (t == nullptr) t = engine::RectTransform::CreateObject("Slider", root)->transform();
    _slider = t->gameObject()->GetComponent<engine::Slider>();
    if (_slider == nullptr) _slider = t->gameObject()->AddComponent<engine::Slider>();
    // Whole steps let OnValueChange use the slider value directly as an index into showAiToggle.
    _slider->SetWholeNumbers(true);
    _sliderTransform = engine::RectTransform::Of(t->gameObject());
  }
  if (_ainumTextTrans == nullptr) {
    engine::Transform* t = root->Find("Texts");
    if (t == nullptr) t = engine::RectTransform::CreateObject("Texts", root)->transform();
    _ainumTextTrans = engine::RectTransform::Of(t->gameObject());
  }
  if (_aiNumTextPre == nullptr) {
    engine::Transform* t = root->Find("TextPre");
    if (t == nullptr) {
      t = engine::RectTransform::CreateObject("TextPre", root)->transform();
      t->gameObject()->AddComponent<engine::Text>();
    }
    _aiNumTextPre = t->gameObject();
    // The template itself stays hidden; SetAiNumText clones it and activates the clones.
    _aiNumTextPre->SetActive(false);
  }
  if (_botNumText == nullptr) {
    engine::Transform* t = root->Find("BotNum");
    if (t == nullptr) {
      t = engine::RectTransform::CreateObject("BotNum", root)->transform();
      t->gameObject()->AddComponent<engine::Text>();
    }
    _botNumText = t->gameObject()->GetComponent<engine::Text>();
  }
  _slider->onValueChanged().AddListener([this](float v) { OnValueChange(v); });
}

void AiNumItem::InitAINum(int gameid, PlayerCountType playerCountType) {
  // Read before the offered counts, because it becomes the only entry when the table yields none.
  gameAINum = GameCommonUtils::GetDefaultAINum(MatchServices::Of(this), static_cast<GameID>(gameid), playerCountType);
  showAiToggle.clear();
  auto row = GameSelectTables::AIinfo.find(gameid);
  switch (playerCountType) {
    case PlayerCountType::OnePlayer:
      if (row != GameSelectTables::AIinfo.end()) showAiToggle = row->second.AI1P;
      break;
    case PlayerCountType::TwoPlayer:
      if (row != GameSelectTables::AIinfo.end()) showAiToggle = row->second.AI2P;
      break;
    case PlayerCountType::ThreePlayer:
      if (row != GameSelectTables::AIinfo.end()) showAiToggle = row->second.AI3P;
      break;
    default:
      // Any other player count gets a single cell for zero opponents, which gives a slider maximum
      // of 0.
      showAiToggle = {0};
      break;
  }
  // Without an AIinfo row the slider offers the chosen count alone rather than nothing.
  if (showAiToggle.empty()) showAiToggle = {gameAINum};
  const float width = static_cast<float>(showAiToggle.size()) * _unitWidth;
  if (_sliderTransform != nullptr) _sliderTransform->SetSizeDelta({width, _sliderTransform->sizeDelta().y});
  if (_ainumTextTrans != nullptr) _ainumTextTrans->SetSizeDelta({width, _ainumTextTrans->sizeDelta().y});
  // Has to follow the resizing above, since the labels are placed from the strip's current width.
  SetAiNumText(showAiToggle);
  if (_slider != nullptr) {
    const int chosen = gameAINum;  // changing the range must not pick another count
    // Positions run from 0 to size - 1: for offered counts {1, 2, 3} the maximum is 2, and count 3
    // stands at position 2.
    _slider->SetMaxValue(static_cast<float>(showAiToggle.size()) - 1);
    gameAINum = chosen;
    auto it = std::find(showAiToggle.begin(), showAiToggle.end(), gameAINum);
    // Set silently because gameAINum is already right. A count that is not on offer leaves the
    // slider where it is.
    if (it != showAiToggle.end()) _slider->SetValueWithoutNotify(static_cast<float>(it - showAiToggle.begin()));
  }
  ShowCount();
}

void AiNumItem::SetAiNumText(const std::vector<int>& offered) {
  if (_aiNumTextPre == nullptr || _ainumTextTrans == nullptr) return;
  const float stripWidth = _ainumTextTrans->sizeDelta().x;
  for (size_t i = 0; i < offered.size(); ++i) {
    engine::GameObject* label = engine::GameObject::Instantiate(_aiNumTextPre, _ainumTextTrans->transform());
    label->SetName("Count" + std::to_string(i));
    if (auto* rect = engine::RectTransform::Of(label)) {
      // Centres the cells on the strip: three counts make it 195 wide, so the labels land at -65,
      // 0 and 65.
      rect->SetAnchoredPosition({static_cast<float>(i) * _unitWidth - stripWidth / 2 + _unitWidth / 2, 0});
    }
    if (auto* text = label->GetComponent<engine::Text>()) text->SetText(std::to_string(offered[i]));
    label->SetActive(true);
    _aiNumTextList.push_back(label);
  }
}

void AiNumItem::OnValueChange(float value) {
  const int pos = static_cast<int>(value);
  // A position outside the vector keeps the current count, which also covers a slider event that
  // arrives before InitAINum has filled it.
  if (pos >= 0 && pos < static_cast<int>(showAiToggle.size())) gameAINum = showAiToggle[pos];
  ShowCount();
}

void AiNumItem::ResetItem() {
  for (engine::GameObject* label : _aiNumTextList) engine::GameObject::Destroy(label);
  _aiNumTextList.clear();
  // The choice is gone after this, so a caller that wants to store it must read gameAINum first.
  gameAINum = 0;
}

void AiNumItem::ShowCount() {
  if (_botNumText != nullptr)
    _botNumText->SetText(VornString::Format(MatchServices::Of(this).GetText("UI/BotCount"), gameAINum));
}

}  // namespace Vorn::Main

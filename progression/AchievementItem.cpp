#include "progression/AchievementItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "progression/AchievementComponent.h"
#include "progression/MatchLink.h"
#include "progression/MessageView.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "progression/ProgressionWidgets.h"
#include "shell/UIExtension.h"
#include "shell/datatable/VornAchievementInfo.h"

namespace Vorn::Main {

AchievementItem* AchievementItem::Create(engine::Transform* parent) {
  engine::RectTransform* row = ProgressionWidgets::Rect(parent, "AchievementItem", {0, 0}, {900, 140});
  auto* item = row->gameObject()->AddComponent<AchievementItem>();
  item->_imgBG = ProgressionWidgets::Picture(row, "BG", {0, 0}, {900, 140});
  item->_txtTitle = ProgressionWidgets::Label(row, "Title", "", {-200, 40});
  item->_txtDesc = ProgressionWidgets::Label(row, "Desc", "", {-200, 0});
  item->_txtReward = ProgressionWidgets::Label(row, "Reward", "", {150, 40}, {120, 40});
  item->_txtProgress = ProgressionWidgets::Label(row, "Progress", "", {-200, -40}, {200, 40});
  item->_imgProgress = ProgressionWidgets::Picture(row, "ProgressFill", {-200, -40}, {300, 10});
  item->_imgProgress->SetType(engine::Image::Type::Filled);
  item->_imgDifficulty = ProgressionWidgets::Picture(row, "Difficulty", {100, -40}, {40, 40});
  engine::RectTransform* types = ProgressionWidgets::Rect(row, "Types", {0, -40}, {200, 40});
  for (int k = 0; k < 5; ++k)
    item->_listTypes.push_back(ProgressionWidgets::Picture(types, "Type" + std::to_string(k), {-80.0f + 40 * k, 0}, {36, 36})->gameObject());
  auto* go = ProgressionWidgets::Button(row, "GoButton", "Go", {330, 0});
  go->onClick().AddListener([item] { item->OnGoButtonClick(); });
  auto* claim = ProgressionWidgets::Button(row, "ClaimButton", "Claim", {330, 0});
  claim->onClick().AddListener([item] { item->OnGetButtonClick(); });
  auto* unlock = ProgressionWidgets::Button(row, "UnlockButton", "", {330, 0});
  unlock->onClick().AddListener([item] { item->OnUnlockButtonClick(); });
  item->_txtExtraPrice = ProgressionWidgets::Label(unlock->transform(), "Price", "", {0, 0}, {160, 60});
  item->_objGoButton = go->gameObject();
  item->_objClaimButton = claim->gameObject();
  item->_objUnlockButton = unlock->gameObject();
  item->_objGetImage = ProgressionWidgets::Picture(row, "GetImage", {330, 0})->gameObject();
  row->gameObject()->SetActive(false);
  return item;
}

void AchievementItem::SetData(const AchievementData& data) {
  achievementID = data.achvId;
  achievementInfo = data.achievementInfo;
  if (!achievementInfo) return;
  const auto& row = *achievementInfo;
  int v = row.Value;
  std::optional<int> shown;
  if (v > 0) shown = v;
  else if (v == -1) shown = data.maxCount;
  _txtTitle->SetText(ProgressionText::Get(row.Name, shown));
  if (row.Type == 2 && !data.isFinish) _txtDesc->SetText(ProgressionText::Get("Achievement/Hide"));
  else _txtDesc->SetText(ProgressionText::Get(row.Text, shown));
  _txtReward->SetText(std::to_string(row.Reward));
  _txtProgress->SetText(std::to_string(data.currentCount) + "/" + std::to_string(data.maxCount));
  _imgProgress->SetFillAmount(data.maxCount > 0 ? static_cast<float>(data.currentCount) / data.maxCount : 0.0f);

  if (data.isFinish) {
    _objGoButton->SetActive(false);
    _objUnlockButton->SetActive(false);
    _objClaimButton->SetActive(data.haveReward);
    _objGetImage->SetActive(data.isAllFinish);
  } else {
    if (row.Difficulty == 4) {
      bool unlocked = MatchLink::GetExtraLevelIsUnlock && MatchLink::GetExtraLevelIsUnlock(row.Game);
      _objGoButton->SetActive(unlocked);
      _objUnlockButton->SetActive(!unlocked);
    } else {
      _objGoButton->SetActive(true);
      _objUnlockButton->SetActive(false);
    }
    _objClaimButton->SetActive(false);
    _objGetImage->SetActive(false);
  }
  for (size_t k = 0; k < _listTypes.size(); ++k)
    _listTypes[k]->SetActive(std::find(row.Model.begin(), row.Model.end(), static_cast<int>(k) + 1) != row.Model.end());
  _imgDifficulty->SetSprite("Achievement/difficulty" + std::to_string(row.Difficulty));
  _imgDifficulty->gameObject()->SetActive(row.Difficulty > 0);
  _txtExtraPrice->SetText(std::to_string(MatchLink::UnlockExtraPrice));
  _imgBG->SetSprite(std::string("Achievement/") + (row.Type == 2 ? "sc_dijin" : "sc_diyin"));
}

void AchievementItem::OnGoButtonClick() {
  if (!achievementInfo) return;
  const auto& row = *achievementInfo;
  if (MatchLink::SetGameStartType) MatchLink::SetGameStartType(7);
  if (MatchLink::GoToGame) MatchLink::GoToGame(row.Game, row.Model.empty() ? 0 : row.Model[0], row.Difficulty);
  UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::AchievementView);
  UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::HomeView);
}

void AchievementItem::OnUnlockButtonClick() {
  if (!achievementInfo) return;
  if (MatchLink::UnlockExtralLevel && MatchLink::UnlockExtralLevel(achievementInfo->Game)) {
    OnGoButtonClick();
  } else {
    MessageView::ShowMessage("Shop/warn2", true);
  }
}

void AchievementItem::OnGetButtonClick() {
  if (ProgressionEntry::Achievement) ProgressionEntry::Achievement->GetStageReward(achievementID);
}

}  // namespace Vorn::Main

#include "progression/DailyTaskItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "progression/CurrencyComponent.h"
#include "progression/DailyTaskComponent.h"
#include "progression/MatchLink.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "progression/ProgressionWidgets.h"
#include "shell/UIExtension.h"
#include "shell/datatable/VornDailyTaskInfo.h"

namespace Vorn::Main {

DailyTaskItem* DailyTaskItem::Create(engine::Transform* parent) {
  engine::RectTransform* row = ProgressionWidgets::Rect(parent, "DailyTaskItem", {0, 0}, {900, 140});
  auto* item = row->gameObject()->AddComponent<DailyTaskItem>();
  item->_imgIcon = ProgressionWidgets::Picture(row, "Icon", {-390, 0});
  item->_txtTitle = ProgressionWidgets::Label(row, "Title", "", {-150, 40});
  item->_txtDesc = ProgressionWidgets::Label(row, "Desc", "", {-150, 0});
  item->_txtReward = ProgressionWidgets::Label(row, "Reward", "", {150, 40}, {120, 40});
  item->_txtProgress = ProgressionWidgets::Label(row, "Progress", "", {-150, -40}, {200, 40});
  item->_imgProgress = ProgressionWidgets::Picture(row, "ProgressFill", {-150, -40}, {300, 10});
  item->_imgProgress->SetType(engine::Image::Type::Filled);
  item->_imgDifficulty = ProgressionWidgets::Picture(row, "Difficulty", {100, -40}, {40, 40});
  engine::RectTransform* types = ProgressionWidgets::Rect(row, "Types", {0, -40}, {200, 40});
  for (int k = 0; k < 5; ++k)
    item->_listTypes.push_back(ProgressionWidgets::Picture(types, "Type" + std::to_string(k), {-80.0f + 40 * k, 0}, {36, 36})->gameObject());
  auto* go = ProgressionWidgets::Button(row, "GoButton", "Go", {330, 30});
  go->onClick().AddListener([item] { item->OnGoButtonClick(); });
  auto* claim = ProgressionWidgets::Button(row, "ClaimButton", "Claim", {330, 0});
  claim->onClick().AddListener([item] { item->OnClaimButtonClick(); });
  auto* free = ProgressionWidgets::Button(row, "FreeRefreshButton", "Free", {330, -40});
  free->onClick().AddListener([item] { item->OnRefreshButtonClick(); });
  auto* paid = ProgressionWidgets::Button(row, "RefreshButton", "", {330, -40});
  paid->onClick().AddListener([item] { item->OnRefreshButtonClick(); });
  item->_txtRefreshGold = ProgressionWidgets::Label(paid->transform(), "Price", "", {0, 0}, {160, 60});
  auto* gray = ProgressionWidgets::Button(row, "RefreshGrayButton", "", {330, -40});
  gray->onClick().AddListener([item] { item->OnRefreshButtonClick(); });
  item->_txtGrayRefreshGold = ProgressionWidgets::Label(gray->transform(), "Price", "", {0, 0}, {160, 60});
  item->_objGoButton = go->gameObject();
  item->_objClaimButton = claim->gameObject();
  item->_objFreeRefreshButton = free->gameObject();
  item->_objRefreshButton = paid->gameObject();
  item->_objRefreshGrayButton = gray->gameObject();
  item->_objGetImage = ProgressionWidgets::Picture(row, "GetImage", {330, 0})->gameObject();
  row->gameObject()->SetActive(false);
  return item;
}

void DailyTaskItem::SetData(const DailyTaskData& data) {
  dailyTaskID = data.dailyTaskID;
  dailyTaskInfo = data.dailyTaskInfo;
  _isFinish = data.isFinish;
  if (!dailyTaskInfo) return;
  const auto& row = *dailyTaskInfo;
  std::optional<int> shown;
  if (row.Value > 0) shown = row.Value;
  else if (row.Value == -1) shown = data.maxCount;
  _txtTitle->SetText(ProgressionText::Get(row.Name, shown));
  _txtDesc->SetText(ProgressionText::Get(row.Text, shown));
  _txtReward->SetText(std::to_string(row.Reward));
  _txtProgress->SetText(std::to_string(data.currentCount) + "/" + std::to_string(data.maxCount));
  int price = ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->RefreshGoldCount() : 5;
  _txtRefreshGold->SetText(std::to_string(price));
  _txtGrayRefreshGold->SetText(std::to_string(price));
  _imgProgress->SetFillAmount(data.maxCount > 0 ? static_cast<float>(data.currentCount) / data.maxCount : 0.0f);

  if (data.isFinish) {
    _objFreeRefreshButton->SetActive(false);
    _objRefreshButton->SetActive(false);
    _objRefreshGrayButton->SetActive(false);
    _objGoButton->SetActive(false);
    _objClaimButton->SetActive(!data.isGetReward);
    _objGetImage->SetActive(data.isGetReward);
  } else {
    int free = ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->freeRefreshCount : 0;
    _objFreeRefreshButton->SetActive(free > 0);
    UpdateRefreshButton();
    _objGoButton->SetActive(true);
    _objClaimButton->SetActive(false);
    _objGetImage->SetActive(false);
  }
  for (size_t k = 0; k < _listTypes.size(); ++k)
    _listTypes[k]->SetActive(std::find(row.Model.begin(), row.Model.end(), static_cast<int>(k) + 1) != row.Model.end());
  _imgDifficulty->SetSprite("Achievement/difficulty" + std::to_string(row.Difficulty));
  _imgIcon->SetSprite("GameSelectView/Icon" + std::to_string(row.Game));
}

void DailyTaskItem::UpdateRefreshButton() {
  if (_isFinish) return;
  int free = ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->freeRefreshCount : 0;
  int gold = ProgressionEntry::Currency ? ProgressionEntry::Currency->Get(CurrencyType::Gold) : 0;
  int price = ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->RefreshGoldCount() : 5;
  _objRefreshButton->SetActive(free == 0 && gold >= price);
  _objRefreshGrayButton->SetActive(free == 0 && gold < price);
}

void DailyTaskItem::OnGoButtonClick() {
  if (!dailyTaskInfo) return;
  const auto& row = *dailyTaskInfo;
  if (MatchLink::SetGameStartType) MatchLink::SetGameStartType(8);
  if (MatchLink::GoToGame) MatchLink::GoToGame(row.Game, row.Model.empty() ? 0 : row.Model[0], row.Difficulty);
  UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::AchievementView);
  UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::HomeView);
}

void DailyTaskItem::OnClaimButtonClick() {
  if (ProgressionEntry::DailyTask) ProgressionEntry::DailyTask->GetReward(dailyTaskID);
}

void DailyTaskItem::OnRefreshButtonClick() {
  if (ProgressionEntry::DailyTask) ProgressionEntry::DailyTask->RefreshDailyTask(dailyTaskID);
}

}  // namespace Vorn::Main

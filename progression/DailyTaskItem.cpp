/*
 * Builds and fills one row of the daily-task list. Create lays out the widgets once, wires the
 * buttons and leaves the row hidden; SetData then copies what the row needs from a task and picks
 * the buttons that fit its state. UpdateRefreshButton can run alone when only the balance has
 * changed. Claim and refresh clicks go to the task component by id and do not alter the row
 * themselves.
 */
#include "progression/DailyTaskItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "match/MatchServices.h"
#include "progression/CurrencyComponent.h"
#include "progression/DailyTaskComponent.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "shell/FormLayout.h"
#include "shell/UIExtension.h"
#include "shell/datatable/VornDailyTaskInfo.h"

namespace Vorn::Main {

DailyTaskItem* DailyTaskItem::Create(engine::Transform* parent) {
  using L = FormLayout;
  using engine::TextAnchor;
  // A 680 x 140 row hung from the top of its list; the buttons share the right-hand column (the
  // go and refresh buttons of an open task, or the claim button of a finished one).
  engine::RectTransform* row = L::Place(parent, "DailyTaskItem", {0.5f, 1}, {0, 0}, {680, 140});
  // With the pivot on the top edge, the y position set by the list is where the row begins.
  row->SetPivot({0.5f, 1});
  L::Paint(row, L::Palette::PanelDark, false);
  auto* item = row->gameObject()->AddComponent<DailyTaskItem>();
  item->_imgIcon = L::Picture(row, "Icon", "", {0, 0.5f}, {64, 0}, {100, 100});
  item->_txtTitle = L::Label(row, "Title", "", {0, 0.5f}, {265, 42}, {290, 48}, 20, TextAnchor::MiddleLeft);
  item->_imgDifficulty = L::Picture(row, "Difficulty", "", {0, 0.5f}, {430, 40}, {32, 32});
  item->_txtReward = L::Label(row, "Reward", "", {0, 0.5f}, {480, 40}, {64, 36}, L::SmallSize, TextAnchor::MiddleRight,
                              L::Palette::Gold);
  item->_txtDesc =
      L::Label(row, "Desc", "", {0, 0.5f}, {315, -2}, {390, 34}, 20, TextAnchor::MiddleLeft, L::Palette::TextDim);
  item->_imgProgress = L::ProgressBar(row, "ProgressFill", {0, 0.5f}, {185, -40}, {130, 14});
  item->_txtProgress = L::Label(row, "Progress", "", {0, 0.5f}, {290, -40}, {70, 32}, 20);
  item->_listTypes = L::PictureRow(row, "Type", "Widgets/Type", 5, {0, 0.5f}, {410, -40}, 28, {24, 24});
  auto* go = L::Localize(
      L::Button(row, "GoButton", "UI/Go", {1, 0.5f}, {-87, 32}, {150, 56}, L::Palette::Primary, L::SmallSize));
  // The handlers read the item's fields at click time, so a row refilled with another task needs
  // no new wiring.
  go->onClick().AddListener([item] { item->OnGoButtonClick(); });
  auto* claim = L::Localize(
      L::Button(row, "ClaimButton", "UI/Claim", {1, 0.5f}, {-87, 0}, {150, 60}, L::Palette::Gold, L::SmallSize));
  claim->onClick().AddListener([item] { item->OnClaimButtonClick(); });
  // The free, paid and gray refresh buttons share this position, so SetData and
  // UpdateRefreshButton must not show two of them together. At 56 high and 64 below the go button,
  // they leave a gap of 8.
  auto* free = L::Localize(L::Button(row, "FreeRefreshButton", "UI/NewTask", {1, 0.5f}, {-87, -32}, {150, 56},
                                     L::Palette::Secondary, L::SmallSize));
  free->onClick().AddListener([item] { item->OnRefreshButtonClick(); });
  auto* paid = L::Button(row, "RefreshButton", "", {1, 0.5f}, {-87, -32}, {150, 56}, L::Palette::Gold);
  paid->onClick().AddListener([item] { item->OnRefreshButtonClick(); });
  item->_txtRefreshGold = L::Caption(paid->transform(), "Price", "", L::SmallSize);
  auto* gray = L::Button(row, "RefreshGrayButton", "", {1, 0.5f}, {-87, -32}, {150, 56}, L::Palette::PanelDark);
  // Gray still reacts to a click; RefreshDailyTask checks gold and free count itself and returns
  // if neither is enough.
  gray->onClick().AddListener([item] { item->OnRefreshButtonClick(); });
  item->_txtGrayRefreshGold = L::Caption(gray->transform(), "Price", "", L::SmallSize);
  item->_objGoButton = go->gameObject();
  item->_objClaimButton = claim->gameObject();
  item->_objFreeRefreshButton = free->gameObject();
  item->_objRefreshButton = paid->gameObject();
  item->_objRefreshGrayButton = gray->gameObject();
  item->_objGetImage = L::Picture(row, "GetImage", "Widgets/GetImage", {1, 0.5f}, {-87, 0}, {70, 70})->gameObject();
  // Hidden until the list has a task for it, so an unfilled row is not seen.
  row->gameObject()->SetActive(false);
  return item;
}

void DailyTaskItem::SetData(const DailyTaskData& data) {
  dailyTaskID = data.dailyTaskID;
  dailyTaskInfo = data.dailyTaskInfo;
  // Must be set before UpdateRefreshButton is called below, which would otherwise judge by the
  // task shown before.
  _isFinish = data.isFinish;
  if (!dailyTaskInfo) return;
  const auto& row = *dailyTaskInfo;
  // The number put into the title and description: a row value of 500 shows 500, -1 shows the
  // task's target count, and 0 leaves it empty.
  std::optional<int> shown;
  if (row.Value > 0)
    shown = row.Value;
  else if (row.Value == -1)
    shown = data.maxCount;
  _txtTitle->SetText(ProgressionText::Get(row.Name, shown));
  _txtDesc->SetText(ProgressionText::Get(row.Text, shown));
  _txtReward->SetText(std::to_string(row.Reward));
  _txtProgress->SetText(std::to_string(data.currentCount) + "/" + std::to_string(data.maxCount));
  int price = ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->RefreshGoldCount() : 5;
  _txtRefreshGold->SetText(std::to_string(price));
  _txtGrayRefreshGold->SetText(std::to_string(price));
  // The test avoids a division by zero and the cast a whole-number division: 2 of 5 fills 0.4 of
  // the bar.
  _imgProgress->SetFillAmount(data.maxCount > 0 ? static_cast<float>(data.currentCount) / data.maxCount : 0.0f);

  if (data.isFinish) {
    _objFreeRefreshButton->SetActive(false);
    _objRefreshButton->SetActive(false);
    _objRefreshGrayButton->SetActive(false);
    _objGoButton->SetActive(false);
    // Exactly one of the two shows on a finished task: the claim button before the claim, the
    // picture after it.
    _objClaimButton->SetActive(!data.isGetReward);
    _objGetImage->SetActive(data.isGetReward);
  } else {
    int free = ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->freeRefreshCount : 0;
    _objFreeRefreshButton->SetActive(free > 0);
    // Chooses between the paid and the gray button, and hides both while free refreshes remain.
    UpdateRefreshButton();
    _objGoButton->SetActive(true);
    _objClaimButton->SetActive(false);
    _objGetImage->SetActive(false);
  }
  // Models count from 1 and the icons from 0, so models 1 and 3 light the first and third icon.
  for (size_t k = 0; k < _listTypes.size(); ++k)
    _listTypes[k]->SetActive(std::find(row.Model.begin(), row.Model.end(), static_cast<int>(k) + 1) != row.Model.end());
  _imgDifficulty->SetSprite("Achievement/difficulty" + std::to_string(row.Difficulty));
  _imgIcon->SetSprite("GameSelectView/Icon" + std::to_string(row.Game));
}

void DailyTaskItem::UpdateRefreshButton() {
  // Currency events also reach finished rows; without this return a refresh button would reappear
  // over the claim button.
  if (_isFinish) return;
  int free = ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->freeRefreshCount : 0;
  int gold = ProgressionEntry::Currency ? ProgressionEntry::Currency->Get(CurrencyType::Gold) : 0;
  int price = ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->RefreshGoldCount() : 5;
  // With no free refresh left and a price of 5, 5 gold shows the paid button and 4 gold the gray
  // one.
  _objRefreshButton->SetActive(free == 0 && gold >= price);
  _objRefreshGrayButton->SetActive(free == 0 && gold < price);
}

// Starts a match that can advance this task: its game, its own difficulty and the first model
// listed, or 0 when none is listed. The two forms are closed after the match has been requested.
void DailyTaskItem::OnGoButtonClick() {
  if (!dailyTaskInfo) return;
  const auto& row = *dailyTaskInfo;
  const MatchServices& match = MatchServices::Of(this);
  // Set before GoToGame, so the start type is already in place when the match is requested.
  match.SetGameStartType(8);
  match.GoToGame(row.Game, row.Model.empty() ? 0 : row.Model[0], row.Difficulty);
  UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::AchievementView);
  UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::HomeView);
}

void DailyTaskItem::OnClaimButtonClick() {
  // The row changes only when the resulting event makes the list rebuild.
  if (ProgressionEntry::DailyTask) ProgressionEntry::DailyTask->GetReward(dailyTaskID);
}

void DailyTaskItem::OnRefreshButtonClick() {
  // Shared by all three refresh buttons; whether a free refresh or gold is used is decided in the
  // task component, not by the button pressed.
  if (ProgressionEntry::DailyTask) ProgressionEntry::DailyTask->RefreshDailyTask(dailyTaskID);
}

}  // namespace Vorn::Main

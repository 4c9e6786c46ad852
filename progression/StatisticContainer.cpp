/*
 * Fills the statistics panel from the statistic, achievement and daily-task components and keeps
 * its clock running. Awake finds the widgets, OnShow draws everything and subscribes to the two
 * reward events, and OnClose ends those subscriptions. Between the two, a claimed reward redraws
 * just its own count, while Update advances a local copy of the game time once a second. Widgets
 * and components may be absent: a missing widget is skipped and a missing component shows as zero.
 */
#include "progression/StatisticContainer.h"

#include "match/MatchServices.h"
#include "shell/UIFormId.h"

#include "shell/UIExtension.h"

#include "engine/ui/Button.h"

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "progression/AchievementComponent.h"
#include "progression/AchievementGetRewardEventArgs.h"
#include "progression/DailyTaskComponent.h"
#include "progression/DailyTaskGetRewardEventArgs.h"
#include "progression/FormChildren.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "progression/StatisticComponent.h"
#include "shell/DataTableRows.h"
#include "shell/UIExtension.h"
#include "shell/UIFormId.h"
#include "shell/datatable/VornGradeInfo.h"

namespace Vorn::Main {

// Each unit is cut down to whole numbers and the rest passes to the next smaller one. 100000 s
// gives 1 day, 27 - 24 = 3 hours, 2800 / 60 = 46 minutes and 40 seconds: "1d3h46m40s".
std::string StatisticContainer::FormatTime(int t) {
  int days = t / 86400;
  int hours = t / 3600 - 24 * days;
  int minutes = (t % 3600) / 60;
  int seconds = t % 60;
  return std::to_string(days) + "d" + std::to_string(hours) + "h" + std::to_string(minutes) + "m" +
         std::to_string(seconds) + "s";
}

void StatisticContainer::Awake() {
  auto* root = transform();
  _imgGradeIcon = FormChildren::Find<engine::Image>(root, "GradeIcon");
  _txtGrade = FormChildren::Find<engine::Text>(root, "Grade");
  _txtName = FormChildren::Find<engine::Text>(root, "GradeName");
  _txtGameTime = FormChildren::Find<engine::Text>(root, "GameTime");
  _txtGameCount = FormChildren::Find<engine::Text>(root, "GameCount");
  _txtDailyTaskCount = FormChildren::Find<engine::Text>(root, "DailyTaskCount");
  _txtAchievementCount1 = FormChildren::Find<engine::Text>(root, "AchievementCount1");
  _txtAchievementCount2 = FormChildren::Find<engine::Text>(root, "AchievementCount2");
  _imgGameIcon = FormChildren::Find<engine::Image>(root, "GameIcon");
  _txtFavoriteGame = FormChildren::Find<engine::Text>(root, "FavoriteGame");
  _rectTip = FormChildren::Find<engine::RectTransform>(root, "Tip");
  _txtTip = FormChildren::Find<engine::Text>(root, "Tip/Text");
  if (auto* share = FormChildren::Find<engine::Button>(root, "ShareButton"))
    share->onClick().AddListener([] { UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::ShareView); });
}

// The local clock stands still while the panel is disabled, so the total is taken afresh from the
// component. Without a component the last shown time stays.
void StatisticContainer::OnEnable() {
  if (auto* statistic = ProgressionEntry::Statistic) _playerGameTime = statistic->GetPlayerGameTime();
  ShowTime();
}

void StatisticContainer::Update() {
  _tempTime += engine::Time::deltaTime();
  if (_tempTime >= 1) {
    // Subtracting 1 instead of resetting to 0 keeps the fraction, so the clock does not fall
    // behind. One call adds at most one second: after a 2.5 s frame, 1.5 s remain and the next
    // frame adds another.
    _tempTime -= 1;
    ++_playerGameTime;
    ShowTime();
  }
}

void StatisticContainer::ShowTime() {
  if (_txtGameTime) _txtGameTime->SetText(FormatTime(_playerGameTime));
}

// Call it in pairs with OnClose, since it adds both event subscriptions and OnClose is what clears
// them.
void StatisticContainer::OnShow() {
  auto* statistic = ProgressionEntry::Statistic;
  int grade = statistic ? statistic->PlayerGrade() : 0;
  int count = statistic ? statistic->PlayerGameCount() : 0;
  if (_imgGradeIcon) _imgGradeIcon->SetSprite("Achievement/cj_tubiao" + std::to_string(grade));
  if (_txtGrade) _txtGrade->SetText(std::to_string(count));
  if (_txtGameCount) _txtGameCount->SetText(std::to_string(count));
  if (_txtName) {
    // A grade without a row, such as 0 when there is no statistic component and no row 0, leaves
    // the name empty.
    VornGradeInfo* row = DataTableRows<VornGradeInfo>::Get(grade);
    _txtName->SetText(row ? ProgressionText::Get(row->Name) : "");
  }
  RedrawDailyCount();
  RedrawAchievementCounts();
  int favorite = MatchServices::Of(this).GetFavoriteGame();
  if (_imgGameIcon) _imgGameIcon->SetSprite("GameSelectView/Icon" + std::to_string(favorite));
  if (_txtFavoriteGame) _txtFavoriteGame->SetText(ProgressionText::Get("Game/Gamename" + std::to_string(favorite)));
  _playerGameTime = statistic ? statistic->GetPlayerGameTime() : 0;
  ShowTime();
  subscriptions_.Add(GameEntryBase::Event, this, &StatisticContainer::OnAchievementReward);
  subscriptions_.Add(GameEntryBase::Event, this, &StatisticContainer::OnDailyReward);
}

void StatisticContainer::OnClose() { subscriptions_.Clear(); }

// The first text sets the claimed count of type 2 against the number of gold rows, the second adds
// types 1 and 2. With 3 of type 2, 5 of type 1 and 10 gold rows they read "3/10" and "8".
void StatisticContainer::RedrawAchievementCounts() {
  auto* achievements = ProgressionEntry::Achievement;
  int gold = achievements ? achievements->GetAllFinishCount(2) : 0;
  int normal = achievements ? achievements->GetAllFinishCount(1) : 0;
  int goldRows = achievements ? achievements->AllGoldAchievementCount() : 0;
  if (_txtAchievementCount1) _txtAchievementCount1->SetText(std::to_string(gold) + "/" + std::to_string(goldRows));
  if (_txtAchievementCount2) _txtAchievementCount2->SetText(std::to_string(normal + gold));
}

void StatisticContainer::RedrawDailyCount() {
  if (_txtDailyTaskCount)
    _txtDailyTaskCount->SetText(
        std::to_string(ProgressionEntry::DailyTask ? ProgressionEntry::DailyTask->GetAllFinishCount() : 0));
}

void StatisticContainer::OnAchievementReward(const AchievementGetRewardEventArgs&) { RedrawAchievementCounts(); }
void StatisticContainer::OnDailyReward(const DailyTaskGetRewardEventArgs&) { RedrawDailyCount(); }

void StatisticContainer::OnStaticItemClick(int index) {
  // Tip texts are numbered from 1 but cells from 0: index 0 shows "Achievement/Tip/1" beside
  // "Cells/Cell0".
  if (_txtTip) _txtTip->SetText(ProgressionText::Get("Achievement/Tip/" + std::to_string(index + 1)));
  if (_rectTip) {
    // The tip goes 100 units above the clicked cell. If the cell is not found, it appears where it
    // last stood.
    if (engine::Transform* cell = transform()->Find("Cells/Cell" + std::to_string(index)))
      if (auto* rect = cell->gameObject()->GetComponent<engine::RectTransform>())
        _rectTip->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2(0, 100));
    _rectTip->gameObject()->SetActive(true);
  }
  // The pending hide is dropped first. Otherwise a second click 2 s after the first would lose its
  // tip after 1 s instead of 3.
  CancelInvoke();
  Invoke("HideTip", 3.0f, [this] { HideTip(); });
}

void StatisticContainer::HideTip() {
  if (_rectTip) _rectTip->gameObject()->SetActive(false);
}

}  // namespace Vorn::Main

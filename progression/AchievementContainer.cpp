/*
 * Shows the achievements of one selected game beside a column of game icons. OnInit creates the
 * icons, OnShow picks one and subscribes, and OnClose unsubscribes. Every change of selection and
 * every claim goes through RefreshAchievementItem, which sorts the game's records and fills
 * reusable item rows. Claiming only calls AchievementComponent; the redraw follows from the event
 * it fires.
 */
#include "progression/AchievementContainer.h"

#include <algorithm>

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameEntryBase.h"
#include "progression/AchievementComponent.h"
#include "progression/AchievementGameIconItem.h"
#include "progression/AchievementGetRewardEventArgs.h"
#include "progression/AchievementItem.h"
#include "progression/AchievementUpdateEventArgs.h"
#include "progression/FormChildren.h"
#include "progression/ProgressionEntry.h"
#include "shell/datatable/VornAchievementInfo.h"

namespace Vorn::Main {

void AchievementContainer::OnInit() {
  if (!_contentGameIcon) _contentGameIcon = transform()->Find("GameIcons");
  if (!_contentAchievementItem) _contentAchievementItem = transform()->Find("Items");
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "ClaimAllButton"))
    b->onClick().AddListener([this] { OnClaimAllButtonClick(); });
  auto* achievements = ProgressionEntry::Achievement;
  if (!achievements || !_contentGameIcon) return;
  float y = 0;
  // Icons are made only here, so AchievementComponent::Init must have run before, or the column
  // stays empty. Each sits 140 below the one before: the third is at y = -280.
  for (int game : achievements->GameOrder()) {
    AchievementGameIconItem* icon = AchievementGameIconItem::Create(_contentGameIcon);
    icon->_rect->SetAnchoredPosition({0, y});
    y -= 140;
    icon->OnClick = [this](AchievementGameIconItem* item) { SelectGameItem(item); };
    icon->SetData(game);
    icon->SetSelect(false);
    icon->SetRedDot(achievements->GameHaveCanGetReward(game));
    _achievementGameIconItems.push_back(icon);
  }
}

void AchievementContainer::OnShow(int gameID) {
  if (selectedIcon) selectedIcon->SetSelect(false);
  // Reset first, so an id without an icon ends with no selection and an empty item area instead of
  // the previous game's.
  selectedIcon = nullptr;
  if (gameID < 0) {
    if (!_achievementGameIconItems.empty()) selectedIcon = _achievementGameIconItems.front();
  } else {
    for (auto* icon : _achievementGameIconItems)
      if (icon->gameID == gameID) selectedIcon = icon;
  }
  if (selectedIcon) selectedIcon->SetSelect(true);
  RefreshAchievementItem();
  RefreshRedDots();
  subscriptions_.Add(GameEntryBase::Event, this, &AchievementContainer::OnAchievementUpdate);
  subscriptions_.Add(GameEntryBase::Event, this, &AchievementContainer::OnAchievementGetReward);
}

// Ends what OnShow subscribed, so claims made while the container is closed do not redraw it.
void AchievementContainer::OnClose() { subscriptions_.Clear(); }

void AchievementContainer::SelectGameItem(AchievementGameIconItem* icon) {
  // Clicking the selected icon again changes nothing, so the sort and redraw are skipped.
  if (icon == selectedIcon) return;
  if (selectedIcon) selectedIcon->SetSelect(false);
  selectedIcon = icon;
  if (icon) icon->SetSelect(true);
  RefreshAchievementItem();
}

void AchievementContainer::RefreshAchievementItem() {
  // Hidden before the early returns, so no old rows remain when there is nothing to show. Rows are
  // kept for reuse: going from a game with five records to one with three leaves two hidden.
  for (auto* item : _achievementItems) item->gameObject()->SetActive(false);
  auto* achievements = ProgressionEntry::Achievement;
  if (!achievements || !selectedIcon || !_contentAchievementItem) return;
  std::vector<AchievementData*>* list = achievements->GetAchievementDataByGameID(selectedIcon->gameID);
  if (!list) return;
  // Claimable records come first, then those in progress, then the fully finished, each group by
  // Index. A claimable record with Index 5 thus stands above one in progress with Index 1. This
  // reorders the component's own list.
  std::stable_sort(list->begin(), list->end(), [](const AchievementData* a, const AchievementData* b) {
    if (a->haveReward != b->haveReward) return a->haveReward;
    if (a->isAllFinish != b->isAllFinish) return !a->isAllFinish;
    return a->achievementInfo->Index < b->achievementInfo->Index;
  });
  while (_achievementItems.size() < list->size())
    _achievementItems.push_back(AchievementItem::Create(_contentAchievementItem));
  for (size_t i = 0; i < list->size(); ++i) {
    AchievementItem* item = _achievementItems[i];
    item->gameObject()->SetActive(true);
    // Row i sits 150 * i below the top, so the third is at y = -300.
    item->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -150.0f * i});
    item->SetData(*(*list)[i]);
  }
}

void AchievementContainer::RefreshRedDots() {
  auto* achievements = ProgressionEntry::Achievement;
  if (!achievements) return;
  // Covers all icons, not just the selected one, because ClaimAll can clear rewards in several
  // games at once.
  for (auto* icon : _achievementGameIconItems) icon->SetRedDot(achievements->GameHaveCanGetReward(icon->gameID));
}

void AchievementContainer::OnClaimAllButtonClick() {
  if (ProgressionEntry::Achievement) ProgressionEntry::Achievement->ClaimAll();
}

void AchievementContainer::OnAchievementUpdate(const AchievementUpdateEventArgs&) {}

void AchievementContainer::OnAchievementGetReward(const AchievementGetRewardEventArgs&) {
  // A claim can change a record's sort group, so the rows are sorted and filled again rather than
  // updated in place.
  RefreshAchievementItem();
  RefreshRedDots();
}

}  // namespace Vorn::Main

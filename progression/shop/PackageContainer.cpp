/*
 * Shows one icon per game and, for the selected icon, that game's package text and rows. OnInit
 * makes the icons, OnShow selects the first and subscribes to the package events, and OnClose ends
 * the subscriptions. Clicks and events both lead to RefreshPackageItem, which works from
 * selectedIcon and does nothing while that is null.
 */
#include "progression/shop/PackageContainer.h"

#include <string>

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "progression/GamePackageComponent.h"
#include "progression/GamePackageUnlockEventArgs.h"
#include "progression/GamePackageUpdateEventArgs.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "progression/shop/ShopPackageIconItem.h"
#include "shell/datatable/VornGamePackageInfo.h"

namespace Vorn::Main {

void PackageContainer::OnInit() {
  // Emptied before the early return, so a set-up that cannot go on leaves no icons or rows from an
  // earlier one.
  _shopPackageIconItems.clear();
  rows.slots.clear();
  rows.cells.clear();
  if (!ProgressionEntry::GamePackage || !_iconTemplate || !_contentGameIcon) return;
  for (int game : ProgressionEntry::GamePackage->GameOrder()) {
    ShopPackageIconItem* icon = _iconTemplate(_contentGameIcon);
    if (!icon) continue;
    icon->gameObject()->SetName("Game" + std::to_string(game));
    icon->OnClick = [this](ShopPackageIconItem* item) { SelectGameItem(item); };
    icon->SetData(game);
    icon->SetSelect(false);
    _shopPackageIconItems.push_back(icon);
  }
}

void PackageContainer::OnShow() {
  // The selection outlives OnClose, so the old highlight is taken off before the first icon is
  // chosen again.
  if (selectedIcon) selectedIcon->SetSelect(false);
  selectedIcon = _shopPackageIconItems.empty() ? nullptr : _shopPackageIconItems.front();
  if (selectedIcon) selectedIcon->SetSelect(true);
  RefreshPackageItem();
  // Events are heard only between OnShow and OnClose; changes made while closed are picked up by
  // the refresh above.
  subscriptions_.Add(GameEntryBase::Event, this, &PackageContainer::OnPackageUnlock);
  subscriptions_.Add(GameEntryBase::Event, this, &PackageContainer::OnPackageUpdate);
}

void PackageContainer::OnClose() { subscriptions_.Clear(); }

void PackageContainer::SelectGameItem(ShopPackageIconItem* iconItem) {
  // A click on the icon already selected changes nothing and spares a refresh of the rows.
  if (!iconItem || iconItem == selectedIcon) return;
  if (selectedIcon) selectedIcon->SetSelect(false);
  selectedIcon = iconItem;
  selectedIcon->SetSelect(true);
  RefreshPackageItem();
}

void PackageContainer::RefreshPackageItem() {
  if (!selectedIcon) return;
  const int game = selectedIcon->gameID;
  const auto* table =
      ProgressionEntry::GamePackage ? ProgressionEntry::GamePackage->GetGamePackageInfos(game) : nullptr;
  // The label shows the text of the game's first package row; the empty check comes first because
  // front() needs an element.
  if (_txtPackage && table && !table->empty()) {
    _txtPackage->SetText(ProgressionText::Get(table->front()->PackageText));
  }
  rows.Refresh(game);
}

// The event's content is not read: an unlock or update of whichever game refreshes the selected
// one.
void PackageContainer::OnPackageUnlock(const GamePackageUnlockEventArgs&) { RefreshPackageItem(); }
void PackageContainer::OnPackageUpdate(const GamePackageUpdateEventArgs&) { RefreshPackageItem(); }

}  // namespace Vorn::Main

/*
 * Redraws the slot row and the cell row from the package component's current state. Both work
 * alike: the vector grows until it covers the position being drawn, the object there is refilled
 * and shown, and the surplus at the end is hidden.
 */
#include "progression/PackageRows.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "progression/GamePackageComponent.h"
#include "progression/GamingPackageItem.h"
#include "progression/GamingPackageSelectedItem.h"
#include "progression/ProgressionEntry.h"
#include "shell/datatable/VornGamePackageInfo.h"

namespace Vorn::Main {

void PackageRows::Refresh(int gameID) {
  GamePackageComponent* packages = ProgressionEntry::GamePackage;
  GamePackageData* state = packages ? packages->GetGamePackageData(gameID) : nullptr;
  const std::vector<VornGamePackageInfo*>* table = packages ? packages->GetGamePackageInfos(gameID) : nullptr;
  // Returns before anything is touched, so the rows stay as last drawn.
  if (!state || !table) return;
  const std::vector<int32_t>* selectedList = packages->GetSelectedPackageData(gameID, false);
  const std::vector<int32_t> selected = selectedList ? *selectedList : std::vector<int32_t>{};
  const int max = state->GetMaxPackageCount();

  for (int i = 0; i < max; ++i) {
    if (static_cast<int>(slots.size()) < i + 1) {
      GamingPackageSelectedItem* slot = slotTemplate && slotParent ? slotTemplate(slotParent) : nullptr;
      // Stops the row where no object can be made, which keeps slots[i] below within range.
      if (!slot) break;
      slots.push_back(slot);
    }
    // With a maximum of 3 and packages 7 and 4 selected, slots 0 and 1 hold 7 and 4, and slot 2 is
    // drawn empty.
    const bool filled = i < static_cast<int>(selected.size());
    slots[i]->SetData(state->gameID, filled ? selected[i] : 0, filled);
    slots[i]->gameObject()->SetActive(true);
  }
  // A negative maximum would become a huge size_t and leave the old slots showing, hence the clamp
  // to 0.
  for (size_t i = std::max(max, 0); i < slots.size(); ++i) slots[i]->gameObject()->SetActive(false);

  std::vector<VornGamePackageInfo*> rows = *table;
  // Sorts a copy, leaving the shared table in its order; rows of equal Index keep their table
  // order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const VornGamePackageInfo* a, const VornGamePackageInfo* b) { return a->Index < b->Index; });
  for (size_t j = 0; j < rows.size(); ++j) {
    if (cells.size() < j + 1) {
      GamingPackageItem* cell = cellTemplate && cellParent ? cellTemplate(cellParent) : nullptr;
      if (!cell) break;
      cells.push_back(cell);
    }
    const int id = rows[j]->PackageID;
    cells[j]->SetData(state->gameID, id, state->IsPackageUnlock(id), state->IsPackageSelected(id), rows[j]->GoldPrice);
    cells[j]->gameObject()->SetActive(true);
  }
  for (size_t j = rows.size(); j < cells.size(); ++j) cells[j]->gameObject()->SetActive(false);
}

}  // namespace Vorn::Main

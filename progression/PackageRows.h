#pragma once
// The two rows of a game's package screen, shared by the in-game picker and the shop's package
// section: one selection slot per place of the game's maximum (the selected packages first, the
// rest empty) and one cell per package in display order. Slots and cells are made once from their
// templates and reused; those beyond the game's count are hidden.
#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Vorn::Main {

class GamingPackageItem;
class GamingPackageSelectedItem;

class PackageRows {
 public:
  using SlotTemplate = std::function<GamingPackageSelectedItem*(engine::Transform* parent)>;
  using CellTemplate = std::function<GamingPackageItem*(engine::Transform* parent)>;

  engine::Transform* slotParent = nullptr;
  engine::Transform* cellParent = nullptr;
  SlotTemplate slotTemplate;
  CellTemplate cellTemplate;
  std::vector<GamingPackageSelectedItem*> slots;
  std::vector<GamingPackageItem*> cells;

  // Redraws both rows for the game; nothing for a game without packages.
  void Refresh(int gameID);
};

}  // namespace Vorn::Main

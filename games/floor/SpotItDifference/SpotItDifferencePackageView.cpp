/*
 * Shows one picture package in a form of the match: OnInit finds the icon, the images and the
 * close button by name, and OnOpen fills them from the package's table row. The parts are looked
 * up once and kept, so opening the form with another id only swaps sprites.
 */
#include "games/floor/SpotItDifference/SpotItDifferencePackageView.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/UIUtils.h"
#include "games/floor/SpotItDifference/SpotItDifferenceManager.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/VornSpotItDifference.h"

namespace Vorn::Main {

namespace {

// The first descendant named `name`, depth first (the template may nest its parts in a panel).
engine::Transform* FindNamed(engine::Transform* parent, const std::string& name) {
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    if (child->gameObject()->name() == name) return child;
    // Searches the child's whole subtree before its next sibling, so of two equal names the one
    // earlier in the hierarchy wins.
    if (engine::Transform* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void SpotItDifferencePackageView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  if (engine::Transform* icon = FindNamed(transform(), iconName)) _imgPackageIcon = icon->GetComponent<engine::Image>();
  _transContent = FindNamed(transform(), contentName);
  if (_transContent != nullptr) _imageIcons = _transContent->gameObject()->GetComponentsInChildren<engine::Image>(true);
  if (engine::Transform* close = FindNamed(transform(), closeName)) {
    // Hooked up here and not in OnOpen, so opening the form again does not add a second listener.
    if (auto* button = close->GetComponent<engine::Button>())
      button->onClick().AddListener([this] { OnCloseButtonClick(); });
  }
}

void SpotItDifferencePackageView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  int packageId = 0;
  // The pointer form of any_cast gives null for any type but int32_t, which leaves the id at 0
  // instead of throwing.
  if (const auto* id = std::any_cast<int32_t>(&userData)) packageId = *id;
  const VornSpotItDifference* row = DataTableRows<VornSpotItDifference>::Get(packageId);
  if (row == nullptr) {
    engine::Log::Warning("SpotItDifference: no package row " + std::to_string(packageId) + " to show");
    return;
  }
  const std::string atlas = SpotItDifferenceManager::AtlasName(packageId);
  if (_imgPackageIcon != nullptr)
    Vorn::UIUtils::ReplaceImageInAtlas(_imgPackageIcon, atlas, row->Icon, true, "Modules");
  // Counts only the pictures shown, so gaps close up: a list of 5, 0, 7 puts picture 5 on images 0
  // and 1 and picture 7 on images 2 and 3.
  size_t j = 0;
  for (int picture : row->Content) {
    if (picture <= 0) continue;  // an empty piece of the list has no sprites
    // Both images of a pair must exist: with 16 images, a ninth picture (j = 8) would need image
    // 17, so the loop ends.
    if (2 * j + 1 >= _imageIcons.size()) break;
    Vorn::UIUtils::ReplaceImageInAtlas(_imageIcons[2 * j], atlas, SpotItDifferenceManager::PictureSprite(picture, 1),
                                       false, "Modules");
    Vorn::UIUtils::ReplaceImageInAtlas(_imageIcons[2 * j + 1], atlas,
                                       SpotItDifferenceManager::PictureSprite(picture, 2), false, "Modules");
    ++j;
  }
}

void SpotItDifferencePackageView::OnCloseButtonClick() { CloseNow(); }

}  // namespace Vorn::Main

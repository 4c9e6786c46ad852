/*
 * Shows one seat's bullets and boots by switching images on and off; it keeps no count of its own,
 * so the caller passes the current state each time.
 */
#include "games/aim/RevolverDuel/RevolverDuelUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIUtils.h"

namespace Vorn::Main {

void RevolverDuelUIItem::Awake() { cacheRect = dynamic_cast<engine::RectTransform*>(transform()); }

void RevolverDuelUIItem::SetBulletCount(int count) {
  // With a count of 2, images 0 and 1 are shown and the rest hidden. A count of zero or less hides
  // all, and one above the number of images shows all.
  for (size_t k = 0; k < imgBullets.size(); ++k) {
    if (imgBullets[k] != nullptr) imgBullets[k]->gameObject()->SetActive(static_cast<int>(k) < count);
  }
}

// The path is used only when the icon is being shown.
void RevolverDuelUIItem::SetBuffIcon(bool active, const std::string& resPath) {
  if (buffIcon == nullptr) return;
  buffIcon->gameObject()->SetActive(active);
  if (active) Vorn::UIUtils::ReplaceImageAtlasInModules(buffIcon, resPath);
}

void RevolverDuelUIItem::SetBulletIcon(const std::string& resPath) {
  for (engine::Image* image : imgBullets) {
    if (image != nullptr) Vorn::UIUtils::ReplaceImageAtlasInModules(image, resPath);
  }
}

void RevolverDuelUIItem::ResetBulletCount() {
  for (engine::Image* image : imgBullets) {
    if (image != nullptr) image->gameObject()->SetActive(true);
  }
}

}  // namespace Vorn::Main

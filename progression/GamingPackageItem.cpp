/*
 * Shows one package as a picture with its price or selection mark, and turns a click into a
 * purchase, selection or removal. SetData stores the ids and flags that the click handlers later
 * read, so it has to come first. The handlers pass the request to GamePackageComponent and do not
 * change the display themselves.
 */
#include "progression/GamingPackageItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "progression/GamePackageComponent.h"
#include "progression/ProgressionEntry.h"

namespace Vorn::Main {

void GamingPackageItem::ShowPackagePicture(engine::Image* image, int gameID, int packageID) {
  if (!image) return;
  // The picture name is built from both ids: game 8, package 3 gives "package_8_3".
  UIUtils::ReplaceImageAtlasInModules(image, PackageAtlas,
                                      "package_" + std::to_string(gameID) + "_" + std::to_string(packageID), true);
}

void GamingPackageItem::SetData(int gameID, int packageID, bool isUnlock, bool isSelected, int price) {
  _gameID = gameID;
  _packageID = packageID;
  _isUnlock = isUnlock;
  _isSelected = isSelected;
  ShowPackagePicture(_imgIcon, gameID, packageID);
  if (_objDetail) _objDetail->SetActive(GamePackageComponent::IsPackageDetail(gameID));
  // The mark needs both flags, so a locked package never shows as selected here.
  if (_objSelectd) _objSelectd->SetActive(isUnlock && isSelected);
  if (_objPriceIcon) _objPriceIcon->SetActive(!isUnlock);
  if (_txtPrice) _txtPrice->SetText(isUnlock ? std::string() : std::to_string(price));
  if (GreysLockedPicture()) UIUtils::SetGray(_imgIcon, !isUnlock, "Modules");
}

void GamingPackageItem::SetSelected(bool selected) {
  _isSelected = selected;
  if (_objSelectd) _objSelectd->SetActive(selected);
}

void GamingPackageItem::SetUnlock() {
  if (_objSelectd) _objSelectd->SetActive(false);
  if (_objPriceIcon) _objPriceIcon->SetActive(false);
}

void GamingPackageItem::OnItemClick() {
  GamePackageComponent* packages = ProgressionEntry::GamePackage;
  if (!packages) return;
  // The lock is tested first, so a locked package leads to a purchase whatever its selection flag
  // says.
  if (!_isUnlock) {
    packages->UnlockPackage(_gameID, _packageID);
  } else if (_isSelected) {
    packages->RemoveSelectPackage(_gameID, _packageID);
  } else {
    packages->AddSelectPackage(_gameID, _packageID);
  }
}

void GamingPackageItem::OndetailButtonClick() {
  if (ProgressionEntry::GamePackage) ProgressionEntry::GamePackage->ShowPackageDetail(_gameID, _packageID);
}

}  // namespace Vorn::Main

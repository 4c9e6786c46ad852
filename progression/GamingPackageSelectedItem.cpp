/*
 * Draws one slot as either the add marker or a package picture, and turns a tap on a filled slot
 * into a deselect request for the ids stored by the last SetData.
 */
#include "progression/GamingPackageSelectedItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/GamePackageComponent.h"
#include "progression/GamingPackageItem.h"
#include "progression/ProgressionEntry.h"

namespace Vorn::Main {

void GamingPackageSelectedItem::SetData(int gameID, int packageID, bool isSelected) {
  _gameID = gameID;
  _packageID = packageID;
  _isSelected = isSelected;
  if (_objAdd) _objAdd->SetActive(!isSelected);
  if (_imgIcon) {
    _imgIcon->gameObject()->SetActive(isSelected);
    // PackageRows passes package id 0 for an empty slot, so no picture is looked up for it.
    if (isSelected) GamingPackageItem::ShowPackagePicture(_imgIcon, gameID, packageID);
  }
}

void GamingPackageSelectedItem::OnItemClick() {
  if (_isSelected && ProgressionEntry::GamePackage)
    ProgressionEntry::GamePackage->RemoveSelectPackage(_gameID, _packageID);
}

}  // namespace Vorn::Main

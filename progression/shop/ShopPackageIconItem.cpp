/*
 * Draws a game's icon in its chosen or unchosen look and passes a tap on an unchosen icon to the
 * OnClick callback.
 */
#include "progression/shop/ShopPackageIconItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Main {

void ShopPackageIconItem::SetData(int game) {
  gameID = game;
  // Game 3 loads "GameSelectView/Icon3"; 0 or less takes the general icon.
  if (_imgIcon)
    _imgIcon->SetSprite(game <= 0 ? std::string("GameSelectView/gameIcon")
                                  : "GameSelectView/Icon" + std::to_string(game));
}

void ShopPackageIconItem::SetSelect(bool select) {
  isSelected = select;
  if (_imgBG) _imgBG->SetEnabled(select);
  if (iconRect) iconRect->SetSizeDelta(select ? _selectSize : _unSelectSize);
  if (_imgIcon) _imgIcon->rectTransform()->SetSizeDelta(select ? _selectSizeIcon : _unSelectSizeIcon);
}

void ShopPackageIconItem::OnItemClick() {
  if (isSelected) return;
  // Selected before the callback runs; clearing the previously chosen icon is not done here.
  SetSelect(true);
  if (OnClick) OnClick(this);
}

}  // namespace Vorn::Main

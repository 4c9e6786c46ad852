/*
 * Builds and drives one game icon whose size, highlight and red dot show its state. Create wires
 * the button to OnItemClick, which selects the icon and then hands it to the OnClick callback.
 * Nothing here deselects the other icons, so the owner of the callback has to do that through
 * SetSelect.
 */
#include "progression/AchievementGameIconItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

AchievementGameIconItem* AchievementGameIconItem::Create(engine::Transform* parent) {
  using L = FormLayout;
  engine::Button* button = L::Button(parent, "GameIcon", "", {0.5f, 1}, {0, 0}, _unSelectSize, L::Palette::PanelDark);
  auto* item = button->gameObject()->AddComponent<AchievementGameIconItem>();
  item->_rect = button->gameObject()->GetComponent<engine::RectTransform>();
  item->_rect->SetPivot({0.5f, 1});
  item->_imgBG = L::Paint(L::Fill(item->_rect, "BG"), L::Palette::Gold, false);
  item->_imgIcon = L::Picture(item->_rect, "Icon", "", {0.5f, 0.5f}, {0, 0}, _unSelectSizeIcon);
  item->_objReddot = L::Picture(item->_rect, "RedDot", "Widgets/RedDot", {1, 1}, {-10, -10}, {20, 20})->gameObject();
  button->onClick().AddListener([item] { item->OnItemClick(); });
  return item;
}

void AchievementGameIconItem::SetData(int game) {
  gameID = game;
  // Ids of 0 or below share the plain gameIcon sprite, while id 3 loads GameSelectView/Icon3.
  _imgIcon->SetSprite(game <= 0 ? std::string("GameSelectView/gameIcon")
                                : "GameSelectView/Icon" + std::to_string(game));
}

void AchievementGameIconItem::SetSelect(bool select) {
  isSelected = select;
  _imgBG->gameObject()->SetActive(select);
  _rect->SetSizeDelta(select ? _selectSize : _unSelectSize);
  _imgIcon->rectTransform()->SetSizeDelta(select ? _selectSizeIcon : _unSelectSizeIcon);
}

void AchievementGameIconItem::SetRedDot(bool on) { _objReddot->SetActive(on); }

void AchievementGameIconItem::OnItemClick() {
  // A click on the icon already selected stops here, so OnClick doesn't run again for it.
  if (isSelected) return;
  SetSelect(true);
  if (OnClick) OnClick(this);
}

}  // namespace Vorn::Main

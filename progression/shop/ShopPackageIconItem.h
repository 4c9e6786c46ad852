#pragma once
// A game's icon in the shop's package section: enlarged, on its highlight, while chosen; a tap on
// an icon that is not chosen chooses it and tells the section.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class ShopPackageIconItem : public engine::Behaviour {
 public:
  static constexpr engine::Vector2 _selectSize{136, 135};
  static constexpr engine::Vector2 _selectSizeIcon{120, 116};
  static constexpr engine::Vector2 _unSelectSize{88, 85};
  static constexpr engine::Vector2 _unSelectSizeIcon{80, 77};

  // Set in the icon's template.
  engine::Image* _imgBG = nullptr;
  engine::Image* _imgIcon = nullptr;
  engine::RectTransform* iconRect = nullptr;

  int gameID = 0;
  bool isSelected = false;
  std::function<void(ShopPackageIconItem*)> OnClick;

  void SetData(int game);
  void SetSelect(bool select);
  void OnItemClick();
};

}  // namespace Vorn::Main

#pragma once
// One package of a game in the package picker: its picture, the selected mark while chosen, the
// gold price while locked (the picture greyed), and the detail button for SpotItDifference. A tap
// unlocks a locked package, deselects a selected one and selects the others.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class GamingPackageItem : public engine::Behaviour {
 public:
  // The picture of a package: sprite "package_{game}_{package}" of the atlas "ShopView_1".
  static constexpr const char* PackageAtlas = "ShopView_1";
  static void ShowPackagePicture(engine::Image* image, int gameID, int packageID);

  // Set in the cell's template.
  engine::Image* _imgIcon = nullptr;
  engine::GameObject* _objSelectd = nullptr;
  engine::GameObject* _objPriceIcon = nullptr;
  engine::Text* _txtPrice = nullptr;
  engine::GameObject* _objDetail = nullptr;

  bool _isUnlock = true;
  bool _isSelected = false;
  int _gameID = 0;
  int _packageID = 0;

  void SetData(int gameID, int packageID, bool isUnlock, bool isSelected, int price);
  void SetSelected(bool selected);
  void SetUnlock();
  void OnItemClick();
  void OndetailButtonClick();

 protected:
  // Whether a locked package's picture is greyed (the in-game picker greys it, the shop does not).
  virtual bool GreysLockedPicture() const { return true; }
};

}  // namespace Vorn::Main

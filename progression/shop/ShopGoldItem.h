#pragma once
// A gold cell of the shop: a gold pack sold for money, or (pay id 0) free gold for a rewarded
// video, up to five a local day with a rising amount.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace engine

namespace Vorn::Main {

class GrayableText;
struct ShopItemInfo;

class ShopGoldItem : public engine::Behaviour {
 public:
  static constexpr const char* FreeGoldPlaceId = "rv_001";

  // Set in the cell's template.
  engine::Text* txtPrice = nullptr;
  engine::Text* txtGold = nullptr;
  engine::GameObject* _freeState = nullptr;
  engine::GameObject* _purchaseState = nullptr;
  engine::Text* txtVideoCount = nullptr;
  engine::GameObject* redPoint = nullptr;
  engine::Button* _clickBtn = nullptr;
  std::vector<engine::Image*> stateImages;
  std::shared_ptr<engine::Material> grayMat;
  GrayableText* _grayTxtFree = nullptr;
  engine::Image* _imgIcon = nullptr;  // the item's icon, when the template has one

  std::optional<int> _IAPLoadingViewForm;
  const ShopItemInfo* _itemInfo = nullptr;
  GrayableText* _grayTxtGold = nullptr;
  int _freeRewardGold = 0;

  void Awake() override;
  void Init(const ShopItemInfo* itemInfo);
  void UpdateFreeRewardGold();
  void RenderFreeGold();
  void SetButtonState();
  void OnClick();
  void PurchaseItem();
  void OnPaid(bool success);

 private:
  bool IsPurchase() const;
  void OnFreeGoldRewarded();
  std::vector<engine::Material*> defaultMaterials_;
};

}  // namespace Vorn::Main

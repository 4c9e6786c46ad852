#pragma once
// The object trees of the shop: the shop form (1010), the purchase wait form (1009), the two
// package pickers (400001, 400002) and the cell templates the shop table names
// ("Modules/<name>.tpl"), registered with the asset registry. The child names are the ones the
// forms look up and the ones scripts click ("click 1010 Sections/GoldContainer/Content/Item0/Button").
#include <memory>

namespace engine {
class Material;
class RectTransform;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ShopTemplates {
 public:
  static void Register();
  static void Unregister();

  // A gold balance badge ("GoldBar") at the top left of a form, following the wallet.
  static engine::RectTransform* AddGoldBar(engine::Transform* formRoot);
  // The grey look of disabled pictures and labels.
  static std::shared_ptr<engine::Material> GrayMaterial();
};

}  // namespace Vorn::Main

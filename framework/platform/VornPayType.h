#pragma once
// The kind of a store product.

namespace Vorn {

enum class VornPayType : int { InApp = 1, Sku = 2, NotConsumable = 3 };

}  // namespace Vorn

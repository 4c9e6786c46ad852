#pragma once
// The bullets left in a seat's cylinder changed: a paid shot, or a completed reload (5).
#include "games/aim/common/BulletCountChangeEventArgs.h"

namespace Vorn::Main {

class RevolverDuelBulletCountChangeEventArgs final
    : public BulletCountChangeEventArgs<RevolverDuelBulletCountChangeEventArgs> {};

}  // namespace Vorn::Main

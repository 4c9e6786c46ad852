#pragma once
// The bullets left in a seat's clip changed: a shot, a refill, or a shooter shown with a full clip.
#include "games/aim/common/BulletCountChangeEventArgs.h"

namespace Vorn::Main {

class TrajectoryMasterBulletCountChangeEventArgs final
    : public BulletCountChangeEventArgs<TrajectoryMasterBulletCountChangeEventArgs> {};

}  // namespace Vorn::Main

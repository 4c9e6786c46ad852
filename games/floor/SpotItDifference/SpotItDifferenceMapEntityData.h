#pragma once
// Show data of the picture floor: the manager's grid, the round's picture and the version of its
// target tiles.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class XZGrid;

class SpotItDifferenceMapEntityData : public Vorn::EntityDataAutoId {
 public:
  SpotItDifferenceMapEntityData() : Vorn::EntityDataAutoId(0) {}

  const XZGrid* grid = nullptr;  // the manager's, alive for the match
  int PicId = 0;
  int TargetPic = 0;
};

}  // namespace Vorn::Main

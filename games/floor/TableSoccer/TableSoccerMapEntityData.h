#pragma once
// Show data of the table; nothing of its own.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class TableSoccerMapEntityData : public Vorn::EntityDataAutoId {
 public:
  TableSoccerMapEntityData() : Vorn::EntityDataAutoId(0) {}
};

}  // namespace Vorn::Main

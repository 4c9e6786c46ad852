#pragma once
// A post on a corner of the table: a ball touching it flies on towards ReboundTarget.
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class TableSoccerPillarZone : public engine::Behaviour {
 public:
  engine::Transform* ReboundTarget = nullptr;
};

}  // namespace Vorn::Main

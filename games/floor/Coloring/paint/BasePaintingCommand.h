#pragma once
// The base of the paint kit's commands. Commands are pooled: taken from the reference pool,
// filled, executed by the canvas and given back (the pool clears them).
#include "engine/app/IReference.h"

namespace Vorn::Main {

class BasePaintingCommand : public engine::IReference {
 public:
  ~BasePaintingCommand() override = default;
};

}  // namespace Vorn::Main

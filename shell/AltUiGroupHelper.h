#pragma once
// A group helper that only remembers its depth (for groups without a canvas of their own).
#include "engine/core/Behaviour.h"

namespace Vorn::Main {

class AltUiGroupHelper : public engine::Behaviour {
 public:
  static constexpr int DepthFactor = 10000;

  void SetDepth(int depth) { mDepth = depth; }
  int Depth() const { return mDepth; }

 private:
  int mDepth = 0;
};

}  // namespace Vorn::Main

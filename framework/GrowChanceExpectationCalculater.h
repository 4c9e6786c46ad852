#pragma once
// Expected number of tries of a chance that starts at MinRate and grows by GrowRate with every
// failure, capped at MaxRate.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace Vorn {

class GrowChanceExpectationCalculater : public engine::Behaviour {
 public:
  std::string SGrowRate;
  std::string SMinRate;
  std::string SMaxRate;
  uint32_t MaxCaculateTimes = 100;

  double GrowRate = 0;
  double MinRate = 0;
  double MaxRate = 0;
  double Expectation = 0;
  std::string SExpectation;

  void CalculateExpectation();
};

}  // namespace Vorn

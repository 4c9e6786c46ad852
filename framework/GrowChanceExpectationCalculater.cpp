/*
 * Parses three rate texts, sums k times the chance that the first success falls on try k, and
 * publishes the sum as number, text and log lines.
 */
#include "framework/GrowChanceExpectationCalculater.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "framework/VornString.h"

namespace Vorn {

namespace {
std::optional<double> ParseDecimal(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}
}  // namespace

void GrowChanceExpectationCalculater::CalculateExpectation() {
  auto grow = ParseDecimal(SGrowRate), minRate = ParseDecimal(SMinRate), maxRate = ParseDecimal(SMaxRate);
  // One unreadable text leaves all earlier results untouched.
  if (!grow || !minRate || !maxRate) return;
  GrowRate = *grow;
  MinRate = *minRate;
  MaxRate = *maxRate > 1 ? 1.0 : *maxRate;
  double expectation = 0, noneYet = 1;
  for (uint32_t k = 1; k <= MaxCaculateTimes; ++k) {
    double p = MinRate + GrowRate * double(k - 1);
    if (p > MaxRate) p = MaxRate;
    // noneYet is the chance that all tries before k failed. With MinRate 0.5, GrowRate 0.5 and
    // MaxRate 1: 1 * 0.5 * 1 + 2 * 1 * 0.5 = 1.5.
    expectation += double(k) * p * noneYet;
    if (p >= 1) break;
    noneYet *= (1 - p);
  }
  Expectation = expectation;
  SExpectation = VornString::Arg(Expectation).ToString();
  engine::Log::Info("期望次数:" + SExpectation);
  if (Expectation != 0) engine::Log::Info("期望概率:" + VornString::Arg(1.0 / Expectation).ToString());
}

}  // namespace Vorn

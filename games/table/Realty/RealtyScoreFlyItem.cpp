/*
 * Writes -50 and 50 alike as "50" and lets the flag alone choose red or green; while no label is
 * attached, the call does nothing.
 */
#include "games/table/Realty/RealtyScoreFlyItem.h"

#include <cstdlib>

#include "engine/ui/Text.h"
#include "framework/VornString.h"

namespace Vorn::Main {

void RealtyScoreFlyItem::SetScore(int score, bool isFloatScore) {
  if (_score == nullptr) return;
  _score->SetText(VornString::Format("{0}", std::abs(score)));
  _score->SetColor(isFloatScore ? engine::Color(250 / 255.0f, 107 / 255.0f, 107 / 255.0f, 1)
                                : engine::Color(20 / 255.0f, 1, 37 / 255.0f, 1));
}

}  // namespace Vorn::Main

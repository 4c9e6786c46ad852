#pragma once
// The difficulty slider shared by the difficulty and pause forms: one step per difficulty level,
// a colour blended between the level tints, a snap to the nearest step (halves to even) at the end
// of a drag, and the difficulty of a slider position.
#include <array>
#include <functional>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "match/MatchEnums.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Vorn::Main {

class DifficultySlider {
 public:
  // Tints at level steps 0 to 3: green, orange, red, dark purple.
  static const std::array<engine::Color, 4> difficultyColors;

  // The level of a normalised slider position over totalLevels levels: Easy (1) to Extra (4), and
  // Medium for anything else.
  static GameAIType GetAIType(float normalizedValue, int totalLevels);
  // The slider value of a stored difficulty (NotAI counts as the first step).
  static float ValueOf(GameAIType type, float maxValue, int levels);
  // The step nearest to a value, halves to the even step.
  static float SnapTarget(float value, float maxValue, int levels);
  static engine::Color ColorAt(float value, float maxValue, int levels);
  // Names the level the slider stands on in the label ("UI/Difficulty1" ... "UI/Difficulty4").
  static void ShowLevel(engine::Text* label, float value, float maxValue, int levels);

  // Tweens the slider to its nearest step over 0.2 s (out-quad), on game or real time, then calls
  // done. A running snap is replaced.
  void Snap(engine::Slider* slider, float maxValue, int levels, bool unscaled, std::function<void()> done);
  void Kill();

 private:
  engine::TweenPtr tween_;
};

}  // namespace Vorn::Main

#pragma once
// The two clocks of a floor game's HUD (Coloring, TableSoccer): the match clock, turned to face
// the seats at the top edge, and a second display of its seconds facing those at the bottom; each
// a dark pill with a stopwatch and the seconds. The match clock's countdown ends the match.
#include <functional>
#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorn::Main {

class CountDownItem;

struct TwoClocks {
  CountDownItem* countDown = nullptr;
  engine::Text* clone = nullptr;

  // Both pills on a HUD root that fills the screen, their centres `offsetY` in from the top and
  // bottom edges.
  static TwoClocks Build(engine::RectTransform* root, float offsetY, const std::string& iconPath);

  // The second display follows the match clock's ticks (from the form's OnInit, on the form's own
  // clocks).
  void Bind();

  // Both show `seconds` and the clock stands (a restart in the middle of play stops the running
  // count too, so the next play gets the whole time).
  void Reset(int seconds);
  // The countdown runs; `onEnd` when it has run out.
  void Start(std::function<void()> onEnd);
  // A running count stops (the form closes).
  void Stop();
  void SetTime(int seconds);
};

}  // namespace Vorn::Main

#pragma once
// The Racing HUD (form 321001): one clock per car in its seat's corner and colour (the per-seat
// part is the kit's SeatHud), showing the car's time since the race started as seconds and
// hundredths ("23:45"); a finished car's clock stands at its finish time.
#include <any>
#include <string>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "match/kit/SeatHud.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class RacingView : public engine::UIFormLogic {
 public:
  static constexpr const char* clockName = "Clock";
  static constexpr const char* textName = "Text";
  // Where the corner rule puts the clocks: this far from the sides and from the top or bottom edge.
  static constexpr float itemOffsetX = 12;
  static constexpr float itemOffsetY = 250;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  // `completeTime` in milliseconds.
  void ChangeScore(int playerIndex, float completeTime);
  // The clock text of a time in milliseconds: the seconds within the minute and the hundredths.
  static std::string ClockText(int milliseconds);

  bool IsClockShown(int playerIndex) const { return _seats.IsShown(playerIndex); }
  std::string ClockTextOf(int playerIndex) const;

 private:
  std::vector<engine::Text*> _scoreText;
  std::vector<engine::GameObject*> _scoreItem;
  std::vector<engine::Image*> _scoreBG;
  SeatHud _seats;
};

}  // namespace Vorn::Main

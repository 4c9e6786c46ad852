#pragma once
// The WhackAMole HUD (form 307001): a score badge per hero in its player's corner, in the seat's
// colour; one or more countdown items showing the time left, which end the match when they run
// out; and a star flying from each whacked rat to the whacker's badge, which shows the new total
// when the star arrives.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "match/kit/SeatHud.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class CountDownItem;
class GameStartEventArgs;
class SetCountDownTimeEventArgs;
class WhackAMoleUIItem;

class WhackAMoleView : public engine::UIFormLogic {
 public:
  static constexpr const char* starName = "Star";
  static constexpr float starFlightTime = 1;
  // Where the corner rule puts the badges: this far from the sides and from the top or bottom.
  static constexpr float itemOffsetX = 16;
  static constexpr float itemOffsetY = 250;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  // A whack: a star flies from the rat's place to the whacker's badge, which then shows `score`.
  void OnScoreChange(int playerIndex, int score, engine::Vector3 pos);
  // The countdown ran out.
  void GameEnd();

  const std::vector<WhackAMoleUIItem*>& items() const { return whackAMoleUIItems; }
  const std::vector<CountDownItem*>& countDownItems() const { return _countDownItem; }
  // Stars flying now.
  int flyingStars() const;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnSetCountDownTime(const SetCountDownTimeEventArgs& e);
  void ResetItem();
  engine::GameObject* TakeStar();

  std::vector<WhackAMoleUIItem*> whackAMoleUIItems;
  std::vector<CountDownItem*> _countDownItem;
  engine::GameObject* _starPre = nullptr;
  std::vector<engine::GameObject*> _stars;
  std::vector<engine::TweenPtr> _starTweens;
  const engine::Camera* _uiCamera = nullptr;
  engine::RectTransform* _parentTf = nullptr;
  SeatHud _seats;
};

}  // namespace Vorn::Main

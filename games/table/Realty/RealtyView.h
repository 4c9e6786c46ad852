#pragma once
// The board form (316001): a money panel and a prop panel per seat in its corner (seats 2 and 4,
// across the table, see theirs turned), the pause button, and the flights of money and props
// between the board and the panels. It follows the rules through their events.
#include <any>
#include <vector>

#include "engine/tween/Tween.h"
#include "games/table/Realty/RealtyFlyItemType.h"
#include "match/MatchUiForm.h"
#include "match/kit/SeatHud.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class RealtyFlyItemEventArgs;
class RealtyPropCoutChangeEventArgs;
class RealtyShowPropsEventArgs;
class RealtyUIPropItem;
class RealtyUIScoreItem;
class ScoreChangeEventArgs;

class RealtyView : public MatchUiForm {
 public:
  static constexpr const char* flightsName = "Flights";
  // The panels' places from their corner, canvas units.
  static constexpr float panelOffsetX = 12;
  static constexpr float scoreOffsetY = 16;
  static constexpr float propOffsetY = 88;
  static constexpr float flyTime = 1;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  RealtyUIScoreItem* ScoreItem(int playerIndex) const;
  RealtyUIPropItem* PropItem(int playerIndex) const;
  // The flights under way.
  std::vector<engine::GameObject*> Flights() const;

 private:
  void OnScoreChange(const ScoreChangeEventArgs& e);
  void OnShowProps(const RealtyShowPropsEventArgs& e);
  void OnPropCountChange(const RealtyPropCoutChangeEventArgs& e);
  void OnFlyItem(const RealtyFlyItemEventArgs& e);
  engine::RectTransform* MakeFlyItem(RealtyFlyItemType type, int amount);
  // A point of the form (its own space) for a screen point.
  engine::Vector2 FormPoint(engine::Vector2 screenPoint) const;
  engine::Vector2 FormPointOf(const engine::GameObject* uiObject) const;

  std::vector<RealtyUIScoreItem*> _scoreItems;
  std::vector<RealtyUIPropItem*> _propItems;
  // The scene's "UICamera" has no camera: the forms are drawn in screen space.
  engine::Camera* _uiCamera = nullptr;
  engine::TweenPtr _tweenDelayedCall;
  engine::RectTransform* _flights = nullptr;
  SeatHud _scoreSeats;
  SeatHud _propSeats;
};

}  // namespace Vorn::Main

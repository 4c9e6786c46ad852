#pragma once
// The KingdomWars HUD (form 311001): one score badge per side in its corner (CommonScoreItem,
// placed and tinted by SeatHud), the pause button, and the map's touch area: a finger that goes
// down on a city of a person's side starts a drag line from it, the city under the finger is
// outlined while the order would be allowed, and lifting over another city gives the order. One
// drag per pointer id.
#include <any>
#include <map>
#include <optional>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"
#include "match/kit/SeatHud.h"

namespace Vorn::Main {

class CommonScoreItem;
class KingdomWarsCityLogic;
class SetControllerViewEventArgs;

struct KingdomWarsSelectData {
  int pointID = 0;
  KingdomWarsCityLogic* selectCity = nullptr;
  KingdomWarsCityLogic* beSelectCity = nullptr;
};

class KingdomWarsView : public engine::UIFormLogic,
                        public engine::IPointerDownHandler,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
 public:
  static constexpr float itemOffsetX = 60;
  static constexpr float itemOffsetY = 200;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // The same steps at a screen point, for a pointer id (what the handlers call).
  void PointerDown(int pointID, engine::Vector2 screen);
  void PointerDrag(int pointID, engine::Vector2 screen);
  void PointerUp(int pointID, engine::Vector2 screen);

  void SetPlayerScore(int playerIndex, int score);
  const std::vector<CommonScoreItem*>& scoreItems() const { return _scoreItem; }
  const std::map<int, KingdomWarsSelectData>& drags() const { return _cityCache; }

  // The city under a screen point (a ray from the scene camera), or nullptr; `hitAnything` tells
  // whether the ray hit any object.
  static KingdomWarsCityLogic* CityAt(engine::Vector2 screen, bool* hitAnything = nullptr);

 private:
  void OnSetControllerView(const SetControllerViewEventArgs& e);
  void DropDrags();

  std::map<int, KingdomWarsSelectData> _cityCache;
  bool _isHaveAI = false;
  std::vector<CommonScoreItem*> _scoreItem;
  SeatHud _seats;
};

}  // namespace Vorn::Main

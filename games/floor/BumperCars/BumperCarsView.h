#pragma once
// The BumperCars HUD (form 312001): one HP bar per car, in the seat's colour, floating next to
// its car (below it for seats 1 and 3, above it for seats 2 and 4) and shrinking with its HP.
// The manager shows a bar when a car registers, moves the bars each frame and passes HP shares;
// a car that registered before the form opened has no bar in that match.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"
#include "shell/UiForm.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class BumperCarsHpItem;

class BumperCarsView : public UiForm {
 public:
  // How far a bar sits from its car's screen point, in canvas units.
  static constexpr float barOffset = 60;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void ShowItem(int playerIndex);
  void SetItemHp(int playerIndex, float hp);
  // `pos` is the car's world position.
  void SetItemPos(int playerIndex, engine::Vector3 pos);
  // Every bar full and hidden.
  void ResetItem();

  BumperCarsHpItem* Item(int playerIndex) const;
  const std::vector<BumperCarsHpItem*>& items() const { return _hpItems; }

 private:
  std::vector<BumperCarsHpItem*> _hpItems;
  // The scene's UI camera: none, as the forms are screen-space, so screen points convert without one.
  engine::Camera* _uiCamera = nullptr;
  engine::RectTransform* _parentTf = nullptr;
};

}  // namespace Vorn::Main

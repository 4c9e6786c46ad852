#pragma once
// The TrajectoryMaster HUD (form 310001): each seat's clip in its corner (TrajectoryMasterUIItem,
// placed and tinted by SeatHud), following the shooters' bullet-count events, one touch pad per
// seat (TrajectoryMasterTouchItem, shown exactly for the seats people play) and the pause button.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "match/kit/SeatHud.h"

namespace engine {
class Image;
}  // namespace engine

namespace Vorn::Main {

class TrajectoryMasterBulletCountChangeEventArgs;

class TrajectoryMasterUIItem : public engine::Behaviour {
 public:
  // Image i shows exactly when i < count.
  void SetBulletCount(int count);
  void ResetItem() { SetBulletCount(static_cast<int>(imgBullets.size())); }
  int shownBullets() const;

  std::vector<engine::Image*> imgBullets;
};

// A seat's pad: press, drag and release become the manager's aiming calls for its seat, in screen
// pixels. While shown it is the seat's pad for the script verbs, pressed at the seat's shooter.
class TrajectoryMasterTouchItem : public engine::Behaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IInitializePotentialDragHandler,
                                  public engine::IDragHandler,
                                  public engine::IPointerUpHandler {
 public:
  // Screen pixels a script input of length 1 reaches from the shooter.
  static constexpr float padReach = 300;

  void BindPad();
  void UnbindPad();
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  int playerIndex = 1;
};

class TrajectoryMasterView : public engine::UIFormLogic {
 public:
  static constexpr float itemOffsetX = 16;
  static constexpr float itemOffsetY = 16;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void ResetItem();
  const std::vector<TrajectoryMasterUIItem*>& items() const { return trajectoryMasterUIItems; }
  const std::vector<TrajectoryMasterTouchItem*>& pads() const { return trajectoryMasterTouchItems; }

 private:
  void OnTrajectoryMasterBulletCountChangeEvent(const TrajectoryMasterBulletCountChangeEventArgs& e);

  std::vector<TrajectoryMasterUIItem*> trajectoryMasterUIItems;
  std::vector<TrajectoryMasterTouchItem*> trajectoryMasterTouchItems;
  SeatHud _seats;
};

}  // namespace Vorn::Main

#pragma once
// Keeps a top-down match's field clear of the seats' controls: the screen area that the shown
// controls of the controller form (the sticks' touch squares, tap buttons, the pause and package
// buttons) leave free is found each frame, and when it or the screen changed the main camera is sized and moved
// so that the whole field (a rectangle on the ground, x across and z up the screen) shows in
// that area, as large as it fits but never larger than the camera's own view. The camera gets
// its size and place back when the owner hides.
//
//   void XManager::InitGame(...) {   // after the base's, once the controller form is open
//     FieldFit::Attach(gameObject(), {{-halfWidth, -halfDepth}, {halfWidth, halfDepth}}, seatPoints);
//   }
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Vorn::Main {

class FieldFit : public engine::Behaviour {
 public:
  struct Field {
    engine::Vector2 min{0, 0}, max{0, 0};  // world x, z
  };
  struct ScreenBox {
    engine::Vector2 min{0, 0}, max{0, 0};  // screen pixels, origin bottom-left
    bool Contains(engine::Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const ScreenBox& o) const {
      return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
  };
  // Room kept between the field and a control, in screen pixels.
  static constexpr float margin = 8;

  // The owner's fit (added when it has none), for this field and these seats' start points.
  static FieldFit* Attach(engine::GameObject* owner, Field field, std::vector<engine::Vector3> seatPoints = {});

  // What the shown controls of the open controller form cover on the screen now.
  static std::vector<ScreenBox> ControlBoxes();
  // Where the field goes on a screen of `screen` pixels beside `controls`, at most `maxScale`
  // pixels a world unit: the largest box of the field's shape, centred on the screen, in the
  // band between the bottom and top controls or in the one between the left and right
  // controls, whichever is larger.
  static ScreenBox Place(const Field& field, engine::Vector2 screen, const std::vector<ScreenBox>& controls,
                         float maxScale);

  const Field& field() const { return field_; }
  const std::vector<engine::Vector3>& seatPoints() const { return seatPoints_; }
  // The field's place on the screen as last fitted.
  const ScreenBox& placed() const { return placed_; }
  // The fit of the match now (the last attached one whose owner is shown); nullptr when none.
  static FieldFit* Current() { return current_; }

  // Fits again now (the frame loop does it whenever the screen or the controls changed).
  void Refit();
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Camera* MainCamera() const;
  void Fit(engine::Camera* camera);
  void Restore();

  Field field_;
  std::vector<engine::Vector3> seatPoints_;
  ScreenBox placed_;
  std::vector<ScreenBox> lastControls_;
  engine::Vector2 lastScreen_{0, 0};
  bool fitted_ = false;
  int settleFrames_ = 0;  // frames after a new screen or placement in which the controls move
  int checkFrames_ = 0;   // frames until the shown controls are looked over again
  float setSize_ = 0;     // the camera as this fit left it
  engine::Vector3 setPosition_{0, 0, 0};
  // The camera as it was before the first fit.
  bool saved_ = false;
  float savedSize_ = 0;
  engine::Vector3 savedPosition_{0, 0, 0};
  static inline FieldFit* current_ = nullptr;
};

}  // namespace Vorn::Main

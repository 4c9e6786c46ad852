#include "match/controller/FieldFit.h"

#include <algorithm>
#include <cmath>

#include "engine/app/UIFormLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneShape.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTap.h"
#include "engine/ui/Selectable.h"
#include "match/MatchServices.h"
#include "match/controller/TovraJoystick.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

FieldFit* FieldFit::Attach(engine::GameObject* owner, Field field, std::vector<engine::Vector3> seatPoints) {
  FieldFit* fit = owner->GetComponent<FieldFit>();
  if (fit == nullptr) fit = owner->AddComponent<FieldFit>();
  fit->field_ = field;
  fit->seatPoints_ = std::move(seatPoints);
  fit->lastControls_.clear();
  fit->fitted_ = false;  // the next frame fits, once the match has placed its camera
  return fit;
}

namespace {

// The controls that ControlBoxes looks at, found again only when the scene's shape moved or another
// form opened: walking the forms' subtrees for their components each frame cost more than the
// rest of a match's frame. Whether each one shows is read every time.
struct ControlList {
  uint64_t shape = 0;
  std::vector<const engine::UIFormLogic*> forms;
  std::vector<engine::Component*> controls;  // each form's sticks, then its buttons, in hierarchy order

  const std::vector<engine::Component*>& For(const std::vector<const engine::UIFormLogic*>& shown) {
    if (shape == engine::SceneShape::version() && forms == shown) return controls;
    shape = engine::SceneShape::version();
    forms = shown;
    controls.clear();
    for (const engine::UIFormLogic* form : shown) {
      for (TovraJoystick* stick : form->gameObject()->GetComponentsInChildren<TovraJoystick>(true))
        controls.push_back(stick);
      for (engine::Selectable* button : form->gameObject()->GetComponentsInChildren<engine::Selectable>(true))
        controls.push_back(button);
    }
    return controls;
  }
};

}  // namespace

std::vector<FieldFit::ScreenBox> FieldFit::ControlBoxes() {
  std::vector<const engine::UIFormLogic*> shown;
  for (UIFormId id : {UIFormId::JoyStickControllerView, UIFormId::TouchControllerView}) {
    engine::UIFormLogic* form = MatchServices::OfScene().GetUIForm(static_cast<int>(id));
    if (form != nullptr && form->gameObject()->activeInHierarchy()) shown.push_back(form);
  }
  static ControlList list;
  std::vector<ScreenBox> boxes;
  // Where fingers go: each shown stick's touch square (its base floats inside it, under the
  // finger) and each shown button. An object shows when it and all above it are active.
  for (engine::Component* control : list.For(shown)) {
    engine::GameObject* object = control->gameObject();
    if (control->IsDestroyed() || !object->activeInHierarchy()) continue;
    const auto* rect = engine::RectTransform::Of(object);
    if (rect == nullptr) continue;
    const engine::ScreenTap::Box b = engine::ScreenTap::BoundsOf(rect);
    if (b.max.x - b.min.x >= 1 && b.max.y - b.min.y >= 1) boxes.push_back({b.min, b.max});
  }
  return boxes;
}

FieldFit::ScreenBox FieldFit::Place(const Field& field, engine::Vector2 screen, const std::vector<ScreenBox>& controls,
                                    float maxScale) {
  const float fw = std::max(1e-3f, field.max.x - field.min.x), fh = std::max(1e-3f, field.max.y - field.min.y);
  const float midX = screen.x / 2, midY = screen.y / 2;
  // Band between the bottom and the top controls, across the whole width.
  ScreenBox across{{0, 0}, screen};
  // Band between the left and the right controls; controls in the middle (the pause button)
  // close it at the bottom or the top.
  ScreenBox upright{{0, 0}, screen};
  for (const ScreenBox& c : controls) {
    const engine::Vector2 centre = (c.min + c.max) * 0.5f;
    if (centre.y < midY)
      across.min.y = std::max(across.min.y, c.max.y + margin);
    else
      across.max.y = std::min(across.max.y, c.min.y - margin);
    if (centre.x < midX - screen.x / 8)
      upright.min.x = std::max(upright.min.x, c.max.x + margin);
    else if (centre.x > midX + screen.x / 8)
      upright.max.x = std::min(upright.max.x, c.min.x - margin);
  }
  for (const ScreenBox& c : controls) {
    const engine::Vector2 centre = (c.min + c.max) * 0.5f;
    if (c.max.x <= upright.min.x || c.min.x >= upright.max.x) continue;
    if (centre.x < midX - screen.x / 8 || centre.x > midX + screen.x / 8) continue;
    if (centre.y < midY)
      upright.min.y = std::max(upright.min.y, c.max.y + margin);
    else
      upright.max.y = std::min(upright.max.y, c.min.y - margin);
  }
  // Both bands are kept about the screen's centre, where the games' HUDs expect the field.
  auto centred = [](float& lo, float& hi, float size) {
    const float inset = std::max(lo, size - hi);
    lo = inset;
    hi = size - inset;
  };
  centred(across.min.y, across.max.y, screen.y);
  centred(upright.min.x, upright.max.x, screen.x);
  centred(upright.min.y, upright.max.y, screen.y);
  auto fit = [&](const ScreenBox& room) {
    const float w = std::max(0.0f, room.max.x - room.min.x), h = std::max(0.0f, room.max.y - room.min.y);
    const float k = std::min({w / fw, h / fh, maxScale});
    const engine::Vector2 centre = (room.min + room.max) * 0.5f, half{fw * k / 2, fh * k / 2};
    return std::pair<float, ScreenBox>{k, {centre - half, centre + half}};
  };
  const auto a = fit(across), b = fit(upright);
  return a.first >= b.first ? a.second : b.second;
}

engine::Camera* FieldFit::MainCamera() const {
  // The scene's main camera while it is there (at tear-down it may go first).
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr && camera->orthographic ? camera : nullptr;
}

void FieldFit::Refit() {
  engine::Camera* camera = MainCamera();
  if (camera == nullptr || field_.max.x <= field_.min.x || field_.max.y <= field_.min.y) return;
  const engine::Rect pixels = camera->pixelRect();
  if (pixels.width <= 0 || pixels.height <= 0) return;
  if (!saved_) {
    saved_ = true;
    savedSize_ = camera->orthographicSize;
    savedPosition_ = camera->transform()->position();
  }
  lastControls_ = ControlBoxes();
  lastScreen_ = {pixels.width, pixels.height};
  Fit(camera);
}

void FieldFit::Fit(engine::Camera* camera) {
  const engine::Rect pixels = camera->pixelRect();
  // Never nearer than the camera's own view: where nothing is in the way the match looks as made.
  const float maxScale = pixels.height / (2 * savedSize_);
  placed_ = Place(field_, lastScreen_, lastControls_, maxScale);
  const float k = (placed_.max.x - placed_.min.x) / (field_.max.x - field_.min.x);
  if (!(k > 0) || !std::isfinite(k)) return;
  // Seen from above: screen x is world x, screen y is world z.
  const engine::Vector2 fieldCentre = (field_.min + field_.max) * 0.5f, boxCentre = (placed_.min + placed_.max) * 0.5f;
  const engine::Vector2 shift = (boxCentre - lastScreen_ * 0.5f) / k;
  camera->orthographicSize = pixels.height / (2 * k);
  const engine::Vector3 at = camera->transform()->position();
  const engine::Vector3 next{fieldCentre.x - shift.x, at.y, fieldCentre.y - shift.y};
  if (next != at) camera->transform()->SetPosition(next);
  setSize_ = camera->orthographicSize;
  setPosition_ = next;
  fitted_ = true;
}

void FieldFit::LateUpdate() {
  engine::Camera* camera = MainCamera();
  if (camera == nullptr) return;
  const engine::Rect pixels = camera->pixelRect();
  // Placed anew by the match (a restart puts the camera back) or another screen: fit again.
  if (!fitted_ || engine::Vector2(pixels.width, pixels.height) != lastScreen_ || camera->orthographicSize != setSize_ ||
      camera->transform()->position() != setPosition_) {
    settleFrames_ = 2;  // the forms are laid out for the new screen in this frame's layout pass
    Refit();
    return;
  }
  if (settleFrames_ > 0) {
    --settleFrames_;
    Refit();
    return;
  }
  // A control that shows where none was (the form laid out, a seat's control placed) moves the
  // field; one that goes (a seat that is out) leaves it where it is for the rest of the match.
  // Looking over the controls walks the controller forms' trees, so it is done every sixth frame
  // (a tenth of a second) once the field is placed.
  if (--checkFrames_ > 0) return;
  checkFrames_ = 6;
  bool grown = false;
  for (const ScreenBox& box : ControlBoxes()) {
    const bool known = std::any_of(lastControls_.begin(), lastControls_.end(),
                                   [&](const ScreenBox& b) { return b.min == box.min && b.max == box.max; });
    if (!known) {
      lastControls_.push_back(box);
      grown = true;
    }
  }
  if (grown) Fit(camera);
}

void FieldFit::OnEnable() { current_ = this; }

void FieldFit::Restore() {
  if (saved_) {
    if (engine::Camera* camera = MainCamera()) {
      camera->orthographicSize = savedSize_;
      camera->transform()->SetPosition(savedPosition_);
    }
  }
  saved_ = fitted_ = false;
  if (current_ == this) current_ = nullptr;
}

void FieldFit::OnDisable() { Restore(); }
void FieldFit::OnDestroy() { Restore(); }

}  // namespace Vorn::Main

#pragma once
// Small pieces for menu templates and a debug form:
//   MainUIManger  the shell's built-in confirm dialog (one at a time, reused) and load-wait overlay
//   BgView        a star background whose picture scrolls, repeating every 200 units
//   ButtonSound   plays a sound when a control is pressed
//   GMView        the debug form (1015): adds a count to an achievement; opens the challenges
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "shell/UiForm.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class ConfirmForm;
class LoadWaitForm;

class MainUIManger {
 public:
  // The dialog and the overlay in use (none when none is held).
  static inline class ConfirmForm* ConfirmForm = nullptr;
  static inline class LoadWaitForm* LoadWaitForm = nullptr;

  // One button: `sure` confirms.
  static void ShowSingleConfirmForm(const std::string& content, std::function<void(bool)> callBack,
                                    const std::string& sure);
  // Two buttons: `sure` and `cancal`.
  static void ShowDoubleConfirmForm(const std::string& content, std::function<void(bool)> callBack,
                                    const std::string& sure, const std::string& cancal);
  static void ShowLoadWaitForm(bool show, const std::optional<std::string>& content, float timeOut,
                               std::function<void()> complete);

 private:
  static class ConfirmForm* HeldConfirm();
};

class BgView : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(BgView)
  engine::Image* _imgStar = nullptr;
  engine::RectTransform* canvasRect = nullptr;
  engine::Rect _starRect{0, 0, 1, 1};  // the picture's texture rectangle (x, y, w, h)
  engine::Vector2 _startOffset{0, 0};  // texture units per second
  void Start() override;
  void Update() override;
};

class ButtonSound : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  COMPONENT_CLONEABLE(ButtonSound)
  int _soundid = 2;  // Click
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

class GMView : public UiForm {
 public:
  engine::InputField* txtAchievementID = nullptr;
  engine::InputField* txtAchievementCount = nullptr;
  void OnInit(const std::any& userData) override;
  void OnAchievementButtonClick();
  void OnCloseButtonClick();
  // Starts the challenge list (task list 1 under "ChallengeData") and opens its form.
  void OnChallengeButtonClick();
};

}  // namespace Vorn::Main

#pragma once
// Base of every form. Gives the form its own canvas (overriding the sort order) and canvas
// group, a full-screen rectangle with an allowance for a display notch in portrait, localisation
// of its labels on creation, on every open and when the dictionary changes (event 90000,
// "Language", handled once per open form), the "Orientation" notification, and bindings of
// button, slider and toggle callbacks by child path.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/GameEventArgs.h"
#include "engine/app/Language.h"
#include "engine/app/UIFormLogic.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class Slider;
class Toggle;
}  // namespace engine

namespace Vorn {

class UILocalization;

class UiFormBase : public engine::UIFormLogic {
 public:
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0.4f;
  static constexpr int LanguageEventId = 90000;

  bool IsBangsHeight = true;
  float mBangsHeight = 44;
  bool IsLeave = false;
  bool IsIphoneXDevice = false;
  int OriginalDepth = 0;
  // The font of every form's labels, set once for all forms.
  static inline std::string m_MainFont;

  // Device facts the forms ask for, when set: portrait orientation (else the screen is taller than
  // wide) and a notch (else the platform component's notch query).
  static inline std::function<bool()> PortraitSource;
  static inline std::function<bool()> NotchSource;

  int Depth() const;
  engine::Canvas* CachedCanvas() const { return m_CachedCanvas; }
  engine::CanvasGroup* CanvasGroup() const { return m_CanvasGroup; }
  const std::vector<UILocalization*>& TextsLocalization() const { return textsLocalization; }

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  virtual void OnOrientationChanged(int orientation);
  virtual void InitForm();
  virtual void OpeniPhoneX(engine::RectTransform* rectTransform);
  virtual void SetiPhoneXBg(engine::RectTransform* rectTransform);
  virtual void OnEventHandle(void* sender, const engine::GameEventArgs& e);
  virtual void Localization();
  virtual void ReLocalization();
  virtual void ReLocalization(UILocalization* localization);

  static bool IsPortrait();
  // The child at `path` below the form must exist; a missing control is added when isAutoAdd.
  engine::Button* AddButtonListener(const std::string& path, std::function<void()> callBack, bool isAutoAdd = false);
  engine::Slider* AddSliderListener(const std::string& path, std::function<void(float)> callBack,
                                    bool isAutoAdd = false);
  engine::Toggle* AddToggleListener(const std::string& path, std::function<void(bool)> callBack,
                                    bool isAutoAdd = false);

 protected:
  engine::Canvas* m_CachedCanvas = nullptr;
  engine::CanvasGroup* m_CanvasGroup = nullptr;
  std::vector<UILocalization*> textsLocalization;
  bool isFristLocalization = false;
  engine::Language m_Language = engine::Language::Unspecified;

 private:
  engine::GameObject* Child(const std::string& path) const;
};

}  // namespace Vorn

/*
 * Prepares a form's canvas, group and rectangle, then keeps its labels in the current language.
 * InitForm caches the canvas and canvas group that Depth and OnOpen read; both cope with their
 * absence. OnOpen subscribes to event 90000 and OnClose ends that, so in between OnEventHandle
 * turns "Language" into Localization and "Orientation" into OnOrientationChanged. The listener
 * helpers all find their target through Child, which logs a wrong path.
 */
#include "framework/UiFormBase.h"

#include <algorithm>

#include "engine/app/LocalizationComponent.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/GameEntryBase.h"
#include "framework/UILocalization.h"
#include "framework/VornDebug.h"
#include "framework/VornEventArgs.h"
#include "framework/VornNotification.h"
#include "framework/platform/PlatformComponentBase.h"

namespace Vorn {

int UiFormBase::Depth() const { return m_CachedCanvas != nullptr ? m_CachedCanvas->sortingOrder() : 0; }

// The comparison is strict, so without a PortraitSource a square screen of 1000 by 1000 counts as
// landscape.
bool UiFormBase::IsPortrait() {
  if (PortraitSource) return PortraitSource();
  return engine::Screen::height() > engine::Screen::width();
}

void UiFormBase::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  Localization();
}

void UiFormBase::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // Only z is flattened; x and y stay where they were.
  if (engine::Transform* t = CachedTransform()) {
    engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, 0});
  }
  if (m_CanvasGroup != nullptr) m_CanvasGroup->SetAlpha(1);
  IsLeave = false;
  VornNotification::AddNotification(LanguageEventId, this, &UiFormBase::OnEventHandle);
  // Catches a language change made while the form was closed and not subscribed.
  Localization();
}

// Must name the same id, object and method as OnOpen. The subscription goes before the base class
// closes the form.
void UiFormBase::OnClose(bool isShutdown, const std::any& userData) {
  VornNotification::RemoveNotification(LanguageEventId, this, &UiFormBase::OnEventHandle);
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

void UiFormBase::OnOrientationChanged(int) {}

void UiFormBase::OnEventHandle(void*, const engine::GameEventArgs& e) {
  const auto* args = dynamic_cast<const VornEventArgs*>(&e);
  if (args == nullptr) return;
  if (args->EventType() == "Language") {
    Localization();
  } else if (args->EventType() == "Orientation") {
    const std::any& data = args->UserData();
    // The pointer form of any_cast gives null for a payload that is not an int, so such a
    // notification is dropped instead of throwing.
    if (const int* i = std::any_cast<int>(&data)) OnOrientationChanged(*i);
  }
}

void UiFormBase::Localization() {
  if (GameEntryBase::Localization == nullptr) return;
  engine::Language current = GameEntryBase::Localization->language();
  // A form already shown in the current language stops here, so labels added since the last pass
  // need ReLocalization.
  if (m_Language == current) return;
  m_Language = current;
  // Gathered again at every change, so the labels of rows a list made after the first one follow
  // too (and none that has gone is kept).
  textsLocalization = gameObject()->GetComponentsInChildren<UILocalization>(true);
  isFristLocalization = true;
  for (UILocalization* label : textsLocalization)
    if (label != nullptr) label->SetText();
}

// Ignores m_Language, so labels are set even when the language is unchanged; textsLocalization is
// left as it is.
void UiFormBase::ReLocalization() {
  for (UILocalization* label : gameObject()->GetComponentsInChildren<UILocalization>(true)) label->SetText();
}

void UiFormBase::ReLocalization(UILocalization* localization) {
  if (localization == nullptr) return;
  // A label already listed is not added twice, but its text is still set.
  if (std::find(textsLocalization.begin(), textsLocalization.end(), localization) == textsLocalization.end())
    textsLocalization.push_back(localization);
  localization->SetText();
}

void UiFormBase::InitForm() {
  engine::GameObject* go = gameObject();
  m_CachedCanvas = go->GetComponent<engine::Canvas>();
  // Existing components are reused, so a second call adds no duplicates.
  if (m_CachedCanvas == nullptr) m_CachedCanvas = go->AddComponent<engine::Canvas>();
  m_CachedCanvas->SetOverrideSorting(true);
  OriginalDepth = m_CachedCanvas->sortingOrder();
  m_CanvasGroup = go->GetComponent<engine::CanvasGroup>();
  if (m_CanvasGroup == nullptr) m_CanvasGroup = go->AddComponent<engine::CanvasGroup>();
  auto* rect = dynamic_cast<engine::RectTransform*>(CachedTransform());
  if (rect != nullptr) {
    // Stretches the form over its parent. This precedes the notch step, which then lowers the top
    // edge from a known position.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    if (IsBangsHeight) {
      // Goes before SetiPhoneXBg, which tests the IsIphoneXDevice value decided here.
      OpeniPhoneX(rect);
      engine::GameObject* bg = go->FindChild("bgImage");
      if (bg == nullptr) bg = go->FindChild("BgImage");
      if (bg != nullptr)
        if (auto* bgRect = dynamic_cast<engine::RectTransform*>(bg->transform())) SetiPhoneXBg(bgRect);
    }
  }
  if (go->GetComponent<engine::GraphicRaycaster>() == nullptr) go->AddComponent<engine::GraphicRaycaster>();
}

void UiFormBase::OpeniPhoneX(engine::RectTransform* rectTransform) {
  // In landscape the notch is not queried and IsIphoneXDevice keeps its earlier value.
  if (rectTransform == nullptr || !IsPortrait()) return;
  if (NotchSource)
    IsIphoneXDevice = NotchSource();
  else
    IsIphoneXDevice = GameEntryBase::Platform != nullptr && GameEntryBase::Platform->IsIphoneX();
  // With mBangsHeight at 44 the offset becomes (0, -44), so the top edge ends 44 units below the
  // parent's.
  if (IsIphoneXDevice) rectTransform->SetOffsetMax({0, -mBangsHeight});
}

void UiFormBase::SetiPhoneXBg(engine::RectTransform* rectTransform) {
  if (rectTransform == nullptr || !IsIphoneXDevice) return;
  engine::Vector2 o = rectTransform->offsetMax();
  // Raises the background back over the strip the form gave up: a y offset of 0 becomes 44. It
  // adds to the present offset, so a second call would give 88.
  rectTransform->SetOffsetMax({o.x, o.y + mBangsHeight});
}

engine::GameObject* UiFormBase::Child(const std::string& path) const {
  engine::GameObject* child = gameObject()->FindChild(path);
  if (child == nullptr) VornDebug::Error("Form '" + Name() + "' has no child '" + path + "'.");
  return child;
}

// Returns nullptr if the child is missing, which is logged, or if it has no button and isAutoAdd
// is false, which is not.
engine::Button* UiFormBase::AddButtonListener(const std::string& path, std::function<void()> callBack, bool isAutoAdd) {
  engine::GameObject* child = Child(path);
  if (child == nullptr) return nullptr;
  auto* button = child->GetComponent<engine::Button>();
  if (button == nullptr && isAutoAdd) {
    button = child->AddComponent<engine::Button>();
    button->SetTransition(engine::Selectable::Transition::None);
  }
  // An empty callback is not registered, yet the button is still returned.
  if (button != nullptr && callBack) button->onClick().AddListener(std::move(callBack));
  return button;
}

engine::Slider* UiFormBase::AddSliderListener(const std::string& path, std::function<void(float)> callBack,
                                              bool isAutoAdd) {
  engine::GameObject* child = Child(path);
  if (child == nullptr) return nullptr;
  auto* slider = child->GetComponent<engine::Slider>();
  // Unlike an added button, an added slider keeps its default transition.
  if (slider == nullptr && isAutoAdd) slider = child->AddComponent<engine::Slider>();
  if (slider != nullptr && callBack) slider->onValueChanged().AddListener(std::move(callBack));
  return slider;
}

engine::Toggle* UiFormBase::AddToggleListener(const std::string& path, std::function<void(bool)> callBack,
                                              bool isAutoAdd) {
  engine::GameObject* child = Child(path);
  if (child == nullptr) return nullptr;
  auto* toggle = child->GetComponent<engine::Toggle>();
  if (toggle == nullptr && isAutoAdd) toggle = child->AddComponent<engine::Toggle>();
  if (toggle != nullptr && callBack) toggle->onValueChanged().AddListener(std::move(callBack));
  return toggle;
}

}  // namespace Vorn

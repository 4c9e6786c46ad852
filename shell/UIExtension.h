#pragma once
// Forms by form id: the id's UIFormInfo row gives the asset path, the group and the
// multi-instance and pause flags. Only one form of the group "Third" shows at a time: opening one
// while another is showing is dropped, and closing it through CloseUIForm frees the group.
// Also small per-frame routines for opacity, scale and slider values, and an awaitable open.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "shell/UIFormId.h"

namespace engine {
class CanvasGroup;
class OpenUIFormFailureEventArgs;
class OpenUIFormSuccessEventArgs;
class Slider;
class UIComponent;
class UIFormLogic;
}  // namespace engine

namespace Vorn::Main {

class UiForm;
class VornUIFormInfo;

class UIExtension {
 public:
  static constexpr const char* SecondGroupName = "Second";
  static constexpr const char* ThirdGroupName = "Third";

  // The pending result of an awaited open: completed with the opened form, or failed with the
  // framework's error message.
  struct UIFormTask {
    bool IsCompleted = false;
    bool IsFaulted = false;
    engine::UIFormLogic* Result = nullptr;
    std::string ErrorMessage;
  };

  // A form of the group "Third" is showing.
  static inline bool IsShowForm = false;
  static inline std::optional<int> s_UIFormSerialId;
  static inline std::shared_ptr<UIFormTask> s_UIFormTcs;

  static void Init();

  static VornUIFormInfo* GetUIFormInfo(int uiFormId);
  static VornUIFormInfo* GetUIFormInfo(UIFormId uiFormId) { return GetUIFormInfo(static_cast<int>(uiFormId)); }

  static std::optional<int> OpenUIForm(engine::UIComponent* uiComponent, int uiFormId, std::any userData = {});
  static std::optional<int> OpenUIForm(engine::UIComponent* uiComponent, UIFormId uiFormId, std::any userData = {}) {
    return OpenUIForm(uiComponent, static_cast<int>(uiFormId), std::move(userData));
  }

  static bool HasUIForm(engine::UIComponent* uiComponent, int uiFormId, const std::string& uiGroupName = "");
  static bool HasUIForm(engine::UIComponent* uiComponent, UIFormId uiFormId, const std::string& uiGroupName = "") {
    return HasUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
  }
  static bool IsLoadingUIForm(engine::UIComponent* uiComponent, int uiFormId);
  static bool IsLoadingUIForm(engine::UIComponent* uiComponent, UIFormId uiFormId) {
    return IsLoadingUIForm(uiComponent, static_cast<int>(uiFormId));
  }
  // The open form of the id (in the named group; in any group when the name is empty), or nullptr.
  static UiForm* GetUIForm(engine::UIComponent* uiComponent, int uiFormId, const std::string& uiGroupName = "");
  static UiForm* GetUIForm(engine::UIComponent* uiComponent, UIFormId uiFormId, const std::string& uiGroupName = "") {
    return GetUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
  }
  // Empty (with a warning) when the id has no row.
  static std::vector<engine::UIFormLogic*> GetUIForms(engine::UIComponent* uiComponent, UIFormId uiFormId);
  static std::vector<engine::UIFormLogic*> GetUIForms(engine::UIComponent* uiComponent, int uiFormId) {
    return GetUIForms(uiComponent, static_cast<UIFormId>(uiFormId));
  }

  static void CloseUIForm(engine::UIComponent* uiComponent, UIFormId uiFormId);
  static void CloseUIForm(engine::UIComponent* uiComponent, int uiFormId) {
    CloseUIForm(uiComponent, static_cast<UIFormId>(uiFormId));
  }
  static void CloseUIForm(engine::UIComponent* uiComponent, engine::UIFormLogic* uiForm);

  // Forms in the groups "Second" and "Third" together.
  static int GetIUIGroup(engine::UIComponent* uiComponent);
  static int GetIUICount(engine::UIComponent* uiComponent, const std::string& GroupName);
  // 0 when the name is null or the group does not exist.
  static int GetIUIGroup(engine::UIComponent* uiComponent, const std::string* uiGroupName);

  // Subscribes the awaited-open handlers to the open-success and open-failure events (once).
  static void InitEvent(engine::UIComponent* uiComponent);
  // Opens the form by id; the task completes when its open succeeds or fails (only after
  // InitEvent). A refused open gives a task that never completes.
  static std::shared_ptr<UIFormTask> AwaitOpenUIForm(engine::UIComponent* uiComponent, int uiFormId,
                                                     std::any userData = {});
  static std::shared_ptr<UIFormTask> AwaitOpenUIForm(engine::UIComponent* uiComponent, UIFormId uiFormId,
                                                     std::any userData = {}) {
    return AwaitOpenUIForm(uiComponent, static_cast<int>(uiFormId), std::move(userData));
  }

  // Routines for the caller to start: move a value to the target over `duration` seconds of scaled
  // time, one step per frame; a duration of 0 or less sets the target at once.
  static engine::Routine FadeToAlpha(engine::CanvasGroup* canvasGroup, float alpha, float duration);
  static engine::Routine SclaeTo(engine::CanvasGroup* canvasGroup, float value, float duration);
  static engine::Routine SmoothValue(engine::Slider* slider, float value, float duration);

 private:
  // The owner of the awaited-open handlers' subscriptions (the handlers themselves are static).
  struct OpenEvents;
  static void OnOpenUIFormSuccess(const engine::OpenUIFormSuccessEventArgs& e);
  static void OnOpenUIFormFailure(const engine::OpenUIFormFailureEventArgs& e);
};

}  // namespace Vorn::Main

#pragma once
// Open and query forms by their descriptor.
#include <any>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UIComponent;
class UIFormLogic;
}  // namespace engine

namespace Vorn {

class UiFormBase;
class VornUIFormInfoBase;

class UIExtensionBase {
 public:
  // With an empty group name: any open form of the descriptor's asset; else one in that group
  // (false when the group does not exist).
  static bool HasUIForm(engine::UIComponent* uiComponent, const VornUIFormInfoBase& info,
                        const std::string& uiGroupName = "");
  static bool IsLoadingUIForm(engine::UIComponent* uiComponent, const VornUIFormInfoBase& info);
  static UiFormBase* GetUIForm(engine::UIComponent* uiComponent, const VornUIFormInfoBase& info,
                               const std::string& uiGroupName = "");
  static std::vector<engine::UIFormLogic*> GetUIForms(engine::UIComponent* uiComponent, const VornUIFormInfoBase& info);
  // No value when a single-instance form of the asset is open or loading.
  static std::optional<int> OpenUIForm(engine::UIComponent* uiComponent, const VornUIFormInfoBase& info,
                                       std::any userData = {});
};

}  // namespace Vorn

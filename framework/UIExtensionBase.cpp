/*
 * Lets callers name a form by its descriptor, which is turned into the asset path, group and flags
 * that the UI component works with. The helpers hold no state, and a null component gives the
 * empty answer of each: false, null, no forms or no value.
 */
#include "framework/UIExtensionBase.h"

#include "engine/app/UIComponent.h"
#include "engine/app/UIGroup.h"
#include "framework/UiFormBase.h"
#include "framework/VornUIFormInfoBase.h"

namespace Vorn {

bool UIExtensionBase::HasUIForm(engine::UIComponent* ui, const VornUIFormInfoBase& info, const std::string& group) {
  if (ui == nullptr) return false;
  const std::string asset = info.AssetPath();
  if (group.empty()) return ui->HasUIForm(asset);
  engine::UIGroup* g = ui->GetUIGroup(group);
  return g != nullptr && g->HasUIForm(asset);
}

bool UIExtensionBase::IsLoadingUIForm(engine::UIComponent* ui, const VornUIFormInfoBase& info) {
  return ui != nullptr && ui->IsLoadingUIForm(info.AssetPath());
}

UiFormBase* UIExtensionBase::GetUIForm(engine::UIComponent* ui, const VornUIFormInfoBase& info,
                                       const std::string& group) {
  if (ui == nullptr) return nullptr;
  const std::string asset = info.AssetPath();
  engine::UIFormLogic* form = nullptr;
  if (group.empty()) {
    form = ui->GetUIForm(asset);
  } else if (engine::UIGroup* g = ui->GetUIGroup(group)) {
    form = g->GetUIForm(asset);
  }
  // Null both when no form was found and when the form found is not a UiFormBase.
  return dynamic_cast<UiFormBase*>(form);
}

std::vector<engine::UIFormLogic*> UIExtensionBase::GetUIForms(engine::UIComponent* ui, const VornUIFormInfoBase& info) {
  if (ui == nullptr) return {};
  return ui->GetUIForms(info.AssetPath());
}

std::optional<int> UIExtensionBase::OpenUIForm(engine::UIComponent* ui, const VornUIFormInfoBase& info,
                                               std::any userData) {
  if (ui == nullptr) return std::nullopt;
  const std::string asset = info.AssetPath();
  // Loading counts as well as open: a second request made before the first form has appeared would
  // otherwise open the asset twice.
  if (!info.AllowMultiInstance() && (ui->IsLoadingUIForm(asset) || ui->HasUIForm(asset))) return std::nullopt;
  // The user data is moved, so it must not be used here after this call.
  return ui->OpenUIForm(asset, info.UIGroupName(), info.PauseCoveredUIForm(), std::move(userData));
}

}  // namespace Vorn

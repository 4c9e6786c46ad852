#pragma once
// The templates of the start-up dialogs, as set in the scene; each dialog is made from its
// template when it is needed.
#include <functional>

#include "engine/app/FrameworkComponent.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ConfirmForm;
class LoadWaitForm;
class UpdateResourceForm;

class BuiltinDataComponentGame : public engine::FrameworkComponent {
 public:
  using Template = std::function<engine::GameObject*(engine::Transform* parent)>;

  Template m_UpdateResourceFormTemplate;
  Template m_ConfirmFormTemplate;
  Template m_LoadFormTemplate;

  const Template& UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate; }
  const Template& ConfirmFormTemplate() const { return m_ConfirmFormTemplate; }
  const Template& LoadFormTemplate() const { return m_LoadFormTemplate; }

  // A new dialog from its template (nullptr, logged, when the template is missing or lacks the
  // dialog's component).
  ConfirmForm* MakeConfirmForm() const;
  LoadWaitForm* MakeLoadWaitForm() const;
  UpdateResourceForm* MakeUpdateResourceForm() const;
};

}  // namespace Vorn::Main

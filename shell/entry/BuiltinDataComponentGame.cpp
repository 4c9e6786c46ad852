/*
 * Makes the start-up dialogs. Each public method hands its template and name to Make, which
 * creates the object under the UI component's form root and returns the requested component from
 * it.
 */
#include "shell/entry/BuiltinDataComponentGame.h"

#include <string>

#include "engine/app/UIComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/GameEntryBase.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/LoadWaitForm.h"
#include "shell/startup/UpdateResourceForm.h"

namespace Vorn::Main {

namespace {

engine::Transform* FormRoot() {
  if (!GameEntryBase::UI) return nullptr;
  // Without the UI component or this child the result is null, and the template is then called
  // with a null parent.
  engine::GameObject* root = GameEntryBase::UI->gameObject()->FindChild("UI Form Instances");
  return root ? root->transform() : nullptr;
}

template <class T> T* Make(const BuiltinDataComponentGame::Template& tpl, const char* name) {
  engine::GameObject* go = tpl ? tpl(FormRoot()) : nullptr;
  T* form = go ? go->GetComponent<T>() : nullptr;
  if (!form) {
    engine::Log::Error(std::string("The built-in template of ") + name + " is missing.");
    // An unset template and a missing component both end here; only the second leaves an object,
    // which is destroyed so that no unusable dialog stays behind.
    if (go) engine::GameObject::Destroy(go);
  }
  return form;
}

}  // namespace

ConfirmForm* BuiltinDataComponentGame::MakeConfirmForm() const {
  return Make<ConfirmForm>(m_ConfirmFormTemplate, "ConfirmForm");
}
LoadWaitForm* BuiltinDataComponentGame::MakeLoadWaitForm() const {
  return Make<LoadWaitForm>(m_LoadFormTemplate, "LoadWaitForm");
}
UpdateResourceForm* BuiltinDataComponentGame::MakeUpdateResourceForm() const {
  return Make<UpdateResourceForm>(m_UpdateResourceFormTemplate, "UpdateResourceForm");
}

}  // namespace Vorn::Main

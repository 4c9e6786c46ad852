#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool Button::Press() {
  if (!IsActive() || !IsInteractable()) return false;
  onClick_.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

bool ClickButtonAtPath(GameObject* root, const std::string& path) {
  if (!root) {
    Log::Warning("click: no object for path '" + path + "'");
    return false;
  }
  GameObject* target = path.empty() ? root : root->FindChild(path);
  if (!target) {
    Log::Warning("click: '" + root->name() + "' has no child '" + path + "'");
    return false;
  }
  Button* b = target->GetComponent<Button>();
  if (!b) {
    Log::Warning("click: '" + path + "' of '" + root->name() + "' has no button");
    return false;
  }
  if (!b->Press()) {
    Log::Warning("click: button '" + path + "' of '" + root->name() + "' is inactive or not interactable");
    return false;
  }
  return true;
}

}  // namespace engine

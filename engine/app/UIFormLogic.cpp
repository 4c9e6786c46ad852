/*
 * Gives the form callbacks empty defaults, so a derived form overrides just what it needs, and
 * turns visibility requests into activation of the form's object.
 */
#include "engine/app/UIFormLogic.h"

#include "engine/app/UIComponent.h"
#include "engine/core/GameObject.h"

namespace engine {

UIFormLogic::~UIFormLogic() {
  // Groups and the manager hold raw pointers to forms, so the manager has to hear of the
  // destruction.
  if (manager_) manager_->ForgetLogic(this);
}

void UIFormLogic::SetVisible(bool visible) {
  // A request made while the form is not open is dropped, not remembered for the next open.
  if (!available_ || visible_ == visible) return;
  visible_ = visible;
  InternalSetVisible(visible);
}

const std::string& UIFormLogic::Name() const { return gameObject()->name(); }
void UIFormLogic::SetName(const std::string& name) { gameObject()->SetName(name); }

void UIFormLogic::OnInit(const std::any&) {}
void UIFormLogic::OnRecycle() {}
void UIFormLogic::OnOpen(const std::any&) {}
void UIFormLogic::OnClose(bool, const std::any&) {}
void UIFormLogic::OnPause() {}
void UIFormLogic::OnResume() {}
void UIFormLogic::OnCover() {}
void UIFormLogic::OnReveal() {}
void UIFormLogic::OnRefocus(const std::any&) {}
void UIFormLogic::OnUpdate(float, float) {}
void UIFormLogic::OnDepthChanged(int, int) {}

void UIFormLogic::InternalSetVisible(bool visible) {
  if (gameObject()->activeSelf() != visible) gameObject()->SetActive(visible);
}

}  // namespace engine

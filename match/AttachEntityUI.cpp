#include "match/AttachEntityUI.h"

#include "engine/ui/RectTransform.h"
#include "match/UIEntity.h"

namespace Vorn::Main {

void AttachEntityUI::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  rectTransform_ = engine::RectTransform::Of(gameObject());
  attachEntity_.clear();
}

void AttachEntityUI::ClearAttachEntity() {
  // Despawn takes each entity off the list, so walk a copy.
  std::vector<UIEntity*> hosted = attachEntity_;
  for (auto it = hosted.rbegin(); it != hosted.rend(); ++it) (*it)->Despawn();
  attachEntity_.clear();
}

void AttachEntityUI::Exit() {
  ClearAttachEntity();
  CloseNow();
}

}  // namespace Vorn::Main

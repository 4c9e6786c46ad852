#pragma once
// A form that hosts entities (see UIEntity): it keeps them and despawns them, last first, when
// cleared or when it exits.
#include <any>
#include <vector>

#include "match/MatchUiForm.h"

namespace engine {
class RectTransform;
}

namespace Vorn::Main {

class UIEntity;

class AttachEntityUI : public MatchUiForm {
 public:
  void OnInit(const std::any& userData) override;
  virtual void ClearAttachEntity();
  virtual void Exit();

  std::vector<UIEntity*>& AttachEntity() { return attachEntity_; }
  void SetAttachEntity(std::vector<UIEntity*> list) { attachEntity_ = std::move(list); }
  engine::RectTransform* rectTransform() const { return rectTransform_; }
  void SetRectTransform(engine::RectTransform* rt) { rectTransform_ = rt; }

 private:
  std::vector<UIEntity*> attachEntity_;
  engine::RectTransform* rectTransform_ = nullptr;
};

}  // namespace Vorn::Main

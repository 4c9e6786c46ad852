/*
 * Gives a form the components it draws and takes input with, and resets its position, opacity and
 * leave flag whenever it opens. OnInit here only forwards to the engine, so a derived class has to
 * call InitForm itself. Until then both cached pointers are null, which Depth and OnOpen allow
 * for.
 */
#include "shell/UiFormBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Vorn {

int UiFormBase::Depth() const { return m_CachedCanvas ? m_CachedCanvas->sortingOrder() : 0; }

void UiFormBase::OnInit(const std::any& userData) { engine::UIFormLogic::OnInit(userData); }

void UiFormBase::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, p.y, 0});
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
  isLeave_ = false;
}

void UiFormBase::InitForm() {
  engine::GameObject* go = gameObject();
  m_CachedCanvas = go->GetComponent<engine::Canvas>();
  if (!m_CachedCanvas) m_CachedCanvas = go->AddComponent<engine::Canvas>();
  m_CachedCanvas->SetOverrideSorting(true);
  // Records the template order; running this again after the order has moved would record the
  // moved value.
  originalDepth_ = m_CachedCanvas->sortingOrder();
  m_CanvasGroup = go->GetComponent<engine::CanvasGroup>();
  if (!m_CanvasGroup) m_CanvasGroup = go->AddComponent<engine::CanvasGroup>();
  if (auto* rect = engine::RectTransform::Of(go)) {
    // Corner anchors with zero size delta give exactly the parent's size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
  }
  if (!go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
}

}  // namespace Vorn

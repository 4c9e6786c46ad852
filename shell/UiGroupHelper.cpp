/*
 * Sets up a group's root object so that its canvas sorts by the group's depth. Depth may be set
 * before or after the canvas is cached, because the stored value is applied again in Start.
 */
#include "shell/UiGroupHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Main {

void UiGroupHelper::Awake() {
  engine::GameObject* go = gameObject();
  m_CachedCanvas = go->GetComponent<engine::Canvas>();
  if (!m_CachedCanvas) m_CachedCanvas = go->AddComponent<engine::Canvas>();
  if (!go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
}

void UiGroupHelper::Start() {
  m_CachedCanvas->SetOverrideSorting(true);
  // Applies a depth that arrived before the canvas was known; depth 2 sorts at 20000.
  m_CachedCanvas->SetSortingOrder(m_Depth * DepthFactor);
  if (auto* rect = engine::RectTransform::Of(gameObject())) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
  }
  auto p = transform()->position();
  transform()->SetPosition({p.x, p.y, 0});
}

void UiGroupHelper::SetDepth(int depth) {
  m_Depth = depth;
  // Without a canvas the depth is only stored, and Start uses it later.
  if (!m_CachedCanvas) return;
  m_CachedCanvas->SetOverrideSorting(true);
  m_CachedCanvas->SetSortingOrder(depth * DepthFactor);
}

engine::GameObject* UiGroupHelper::CreateGroupRoot(const std::string& name, int depth, engine::Transform* parent) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject("UI Group - " + name, parent);
  auto* helper = rect->gameObject()->AddComponent<UiGroupHelper>();
  // Works whether or not Awake has already run on the new component.
  helper->SetDepth(depth);
  return rect->gameObject();
}

}  // namespace Vorn::Main

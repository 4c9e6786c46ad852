/*
 * Keeps a growing pool of winner badges. OnInit hides the template, and OnOpen walks the
 * placements, cloning a badge only when the pool is too short, then positions and activates it.
 */
#include "match/GameWinView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "match/GameWinViewData.h"

namespace Vorn::Main {

void GameWinView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  badgeTemplate_ = gameObject()->FindChild(BadgeTemplateName);
  if (badgeTemplate_ != nullptr) badgeTemplate_->SetActive(false);
}

void GameWinView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  const auto* data = std::any_cast<GameWinViewData>(&userData);
  if (data == nullptr) return;
  size_t count = data->showPositions.size();
  for (size_t i = 0; i < count; ++i) {
    // After an opening with 3 winners, one with 2 clones nothing and the last loop hides the third
    // badge.
    if (i >= _gameWinItems.size()) {
      if (badgeTemplate_ == nullptr) {
        engine::Log::Error("GameWinView: the form has no badge template.");
        break;
      }
      _gameWinItems.push_back(engine::GameObject::Instantiate(badgeTemplate_, transform()));
    }
    engine::GameObject* badge = _gameWinItems[i];
    const ControllerPositionData& p = data->showPositions[i];
    if (auto* rt = engine::RectTransform::Of(badge)) {
      rt->SetAnchors(p.anchors, p.anchors);
      rt->SetEulerAngles(p.eulerAngles);
      rt->SetAnchoredPosition(p.anchoredPosition);
    }
    // Needed for reused badges, which an earlier opening with fewer winners may have hidden, and
    // for copies of the inactive template.
    badge->SetActive(true);
  }
  for (size_t i = count; i < _gameWinItems.size(); ++i) _gameWinItems[i]->SetActive(false);
}

}  // namespace Vorn::Main

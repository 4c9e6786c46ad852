/*
 * Connects the HUD form to the match: it prepares the players' pads when the form opens, releases
 * them when it closes, and copies the soldier counts from the manager to the badges while a match
 * runs. Pads and badges are found once in OnInit and kept by side, index 0 for side 1. The last
 * counts shown are remembered, so a badge is written only when its count changes.
 */
#include "games/aim/VovOridavudor/VovOridavudorView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/aim/VovOridavudor/VovOridavudorItem.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "match/CommonScoreItem.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

void VovOridavudorView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  std::vector<VovOridavudorItem*> pads = gameObject()->GetComponentsInChildren<VovOridavudorItem>(true);
  // Stops at the shorter of the two lists; a slot without a pad is left as it was, and later uses
  // test for null.
  for (size_t i = 0; i < pads.size() && i < _vovOridavudorItems.size(); ++i) _vovOridavudorItems[i] = pads[i];
  std::vector<CommonScoreItem*> scores = gameObject()->GetComponentsInChildren<CommonScoreItem>(true);
  for (size_t i = 0; i < scores.size() && i < _scores.size(); ++i) _scores[i] = scores[i];
}

void VovOridavudorView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  // The pointer form of any_cast gives null for another type instead of throwing, so opening
  // without match data is treated as a one-player match.
  const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData);
  const bool twoPlayer = data != nullptr && *data != nullptr && (*data)->playerCountType == PlayerCountType::TwoPlayer;
  const std::string hint = context().GetText(hintKey);
  for (size_t i = 0; i < _vovOridavudorItems.size(); ++i) {
    VovOridavudorItem* pad = _vovOridavudorItems[i];
    if (pad == nullptr) continue;
    pad->playerIndex = static_cast<int>(i) + 1;
    // Side 2 is a person's only in a two-player match.
    const bool active = i == 0 || twoPlayer;
    pad->gameObject()->SetActive(active);
    // Only an active pad is bound, so side 2's takes no part when the computer plays it.
    if (active) pad->BindPad();
    pad->ShowHint(active);
    if (pad->hint != nullptr) {
      if (auto* label = pad->hint->GetComponentInChildren<engine::Text>(true)) label->SetText(hint);
    }
  }
  for (size_t i = 0; i < _scores.size(); ++i) {
    if (_scores[i] == nullptr) continue;
    _scores[i]->SetBgColor(static_cast<int>(i) + 1);
    _scores[i]->ResetItem();
  }
  // No count is -1, so the first update of a running match writes both badges, even with 0.
  _shown = {-1, -1};
}

void VovOridavudorView::OnClose(bool isShutdown, const std::any& userData) {
  // Unbinds every pad found, including one that this opening left unbound.
  for (VovOridavudorItem* pad : _vovOridavudorItems) {
    if (pad != nullptr) pad->UnbindPad();
  }
  MatchUiForm::OnClose(isShutdown, userData);
}

void VovOridavudorView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  MatchUiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  // The badges keep the last match's counts until the next one runs.
  if (manager == nullptr || !manager->IsGaming()) return;
  for (size_t i = 0; i < _scores.size(); ++i) {
    const int count = manager->soldierCount(static_cast<int>(i) + 1);
    // Comparing with the last shown count spares the text update in frames where nothing changed.
    if (_scores[i] == nullptr || count == _shown[i]) continue;
    _scores[i]->SetScore(count);
    _shown[i] = count;
  }
}

// Takes a side number, not an index: 1 and 2 map to slots 0 and 1, and any other number gives
// null. A valid side can also give null if no pad was found.
VovOridavudorItem* VovOridavudorView::Pad(int playerIndex) const {
  return playerIndex >= 1 && playerIndex <= 2 ? _vovOridavudorItems[static_cast<size_t>(playerIndex - 1)] : nullptr;
}

}  // namespace Vorn::Main

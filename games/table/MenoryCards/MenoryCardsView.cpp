#include "games/table/MenoryCards/MenoryCardsView.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "games/table/MenoryCards/MenoryCardsManager.h"
#include "games/table/MenoryCards/MenoryCardsUIItem.h"
#include "match/GameCommonUtils.h"
#include "match/GamingData.h"
#include "match/events/ScoreChangeEventArgs.h"

namespace Vorn::Main {

namespace {

// A badge placed from its screen corner and turned half round for the seat across the table would
// turn about that corner, off the screen: it turns about its centre instead, where it stands.
void TurnAboutCentre(engine::RectTransform* rect) {
  const engine::Vector2 pivot = rect->pivot();
  const engine::Vector2 size = rect->sizeDelta();
  const engine::Vector2 at = rect->anchoredPosition();
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({at.x + (0.5f - pivot.x) * size.x, at.y + (0.5f - pivot.y) * size.y});
}

}  // namespace

void MenoryCardsView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  _menoryCardsUIItems = gameObject()->GetComponentsInChildren<MenoryCardsUIItem>(true);
}

// Badges 2 and 3 change places at every opening with more than two seats (each is then placed for
// the seat it now stands for, so the screen is the same).
void MenoryCardsView::ChangePlayerIndex() {
  if (_menoryCardsUIItems.size() > 2) std::swap(_menoryCardsUIItems[1], _menoryCardsUIItems[2]);
}

void MenoryCardsView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData);
  const int n =
      data != nullptr && *data != nullptr ? GameCommonUtils::GetPlayerAndAICount((*data)->playerCountType) : 0;
  if (n > 2) ChangePlayerIndex();
  for (size_t i = 0; i < _menoryCardsUIItems.size(); ++i) {
    MenoryCardsUIItem* item = _menoryCardsUIItems[i];
    const int seat = static_cast<int>(i) + 1;
    const bool shown = seat <= n;
    item->gameObject()->SetActive(shown);
    if (!shown) continue;
    engine::RectTransform* rect = item->RectTransform();
    if (n == 2) {
      GameCommonUtils::SetObliqueFourPlayerUIPosition(rect, seat, offsetX, offsetY);
      GameCommonUtils::SetObliqueFourPlayerUIRotation(rect, seat);
    } else {
      GameCommonUtils::SetClockwiseFourPlayerUIPosition(rect, seat, offsetX, offsetY);
      GameCommonUtils::SetClockwiseFourPlayerUIRotation(rect, seat);
    }
    TurnAboutCentre(rect);
    item->ResetItem();
    item->SetBgColor(seat);
  }
  Subscribe(MenoryCardsManager::Context().events(), &MenoryCardsView::OnScoreChange);
}

MenoryCardsUIItem* MenoryCardsView::Item(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_menoryCardsUIItems.size())) return nullptr;
  return _menoryCardsUIItems[static_cast<size_t>(playerIndex - 1)];
}

void MenoryCardsView::OnScoreChange(const ScoreChangeEventArgs& e) {
  if (MenoryCardsUIItem* item = Item(e.playerIndex)) item->SetScore(e.score);
}

}  // namespace Vorn::Main

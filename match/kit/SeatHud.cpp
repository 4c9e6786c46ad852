/*
 * Places, tints and shows a HUD form's per-seat items from a match's player count. Bind supplies
 * the items and the layout and has to run before Open, because with an empty list the placing and
 * showing loops have nothing to do. Open takes the mode to place from its argument, while
 * ShowSeats looks the mode up again in the scene's current match data. The event handlers run the
 * same steps later and capture this object, so it has to live as long as the form's subscriptions.
 */
#include "match/kit/SeatHud.h"

#include "engine/app/EventSubscriptions.h"
#include "engine/app/UIFormLogic.h"
#include "engine/ui/Image.h"
#include "match/GameCommonUtils.h"
#include "match/GamingComponent.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/events/SetControllerViewEventArgs.h"

namespace Vorn::Main {

void SeatHud::Bind(std::vector<engine::RectTransform*> items, Layout layout) {
  items_ = std::move(items);
  layout_ = layout;
}

engine::RectTransform* SeatHud::Item(int seat) const {
  // Seats count from 1 and the list from 0: with four items, seat 4 is index 3, while 0 and 5 give
  // null.
  if (seat < 1 || seat > static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(seat - 1)];
}

bool SeatHud::IsShown(int seat) const {
  engine::RectTransform* item = Item(seat);
  return item != nullptr && item->gameObject()->activeSelf();
}

void SeatHud::Place(PlayerCountType countType) {
  int count = static_cast<int>(countType);
  // The enum's numeric value serves as the seat count; outside 1 to 5 the items stay where they
  // are.
  if (count < 1 || count > 5) return;
  if (layout_.itemPerSide && countType == PlayerCountType::TwoPlayerVsTwoPlayer) {
    for (int side = 1; side <= 2 && side <= static_cast<int>(items_.size()); ++side)
      GameCommonUtils::SetTwoPlayerUIPosition(Item(side), side, layout_.sideOffsetX, layout_.sideOffsetY);
    return;
  }
  for (int seat = 1; seat <= count && seat <= static_cast<int>(items_.size()); ++seat) {
    engine::RectTransform* item = Item(seat);
    switch (layout_.corners) {
      case Corners::Oblique:
        GameCommonUtils::SetObliqueFourPlayerUIPosition(item, seat, layout_.offsetX, layout_.offsetY);
        break;
      case Corners::Clockwise:
        GameCommonUtils::SetClockwiseFourPlayerUIPosition(item, seat, layout_.offsetX, layout_.offsetY);
        break;
      case Corners::TwoPlayer:
        GameCommonUtils::SetTwoPlayerUIPosition(item, seat, layout_.offsetX, layout_.offsetY);
        break;
    }
  }
}

void SeatHud::ShowSeats() {
  int seats = 0;
  GamingComponent* gaming = MatchServices::OfScene().gaming();
  // Without match data the count stays 0, so the loop below hides all items.
  if (gaming != nullptr && gaming->CurGamingData() != nullptr) {
    PlayerCountType mode = gaming->CurGamingData()->playerCountType;
    seats = layout_.itemPerSide && mode == PlayerCountType::TwoPlayerVsTwoPlayer
                ? 2
                : GameCommonUtils::GetPlayerAndAICount(mode);
  }
  for (int seat = 1; seat <= static_cast<int>(items_.size()); ++seat) {
    engine::RectTransform* item = Item(seat);
    bool shown = seat <= seats;
    item->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (auto* image = item->gameObject()->GetComponent<engine::Image>()) {
      image->SetColor(GameCommonUtils::GetPlayerColor(seat));
    }
    // Runs after activation and tinting, so the callback can override both.
    if (onShowSeat) onShowSeat(seat);
  }
}

void SeatHud::Open(engine::UIFormLogic* form, const GamingData& data) {
  Place(data.playerCountType);
  ShowSeats();
  // Without a form the items are still placed and shown, but follow no events.
  if (form == nullptr) return;
  engine::EventSubscriptions& subscriptions = form->subscriptions();
  engine::EventComponent* events = MatchServices::Of(form).events();
  if (layout_.hideOutSeats) {
    subscriptions.Add<GamePlayerDeathEventArgs>(events, [this](const GamePlayerDeathEventArgs& e) {
      if (engine::RectTransform* item = Item(e.playerIndex)) item->gameObject()->SetActive(false);
    });
  }
  subscriptions.Add<SetControllerViewEventArgs>(events, [this](const SetControllerViewEventArgs& e) {
    // Without view data the positions stay, yet ShowSeats still brings back items hidden by a
    // death.
    if (e.viewData != nullptr) Place(e.viewData->countType);
    ShowSeats();
  });
}

}  // namespace Vorn::Main

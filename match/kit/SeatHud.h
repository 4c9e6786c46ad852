#pragma once
// The per-seat pieces of a game's HUD form: one item per seat (item k belongs to seat k + 1),
// each in its seat's corner of the screen, in its seat's colour, hidden when its seat is out.
//
//   void XView::OnInit(const std::any& userData) {   // once per form instance
//     _seats.BindChildren<XUIItem>(gameObject(), {SeatHud::Corners::Oblique, 10, 242});
//     _seats.onShowSeat = [this](int seat) { /* reset that seat's item */ };
//   }
//   void XView::OnOpen(const std::any& userData) {   // with the match's GamingData
//     if (const GamingData* data = ...) _seats.Open(this, *data);
//   }
//
// Open places the items of seats 1 to the mode's number (count types 1 to 5) with the chosen
// GameCommonUtils corner layout and offsets, then shows the items of the match's seats (humans and
// computer players) and hides the rest, tinting each shown item's own image with its seat's colour
// and calling `onShowSeat(seat)` so the game resets its contents. While the form is open (the
// subscriptions end with it), a GamePlayerDeathEventArgs hides that seat's item (unless the layout
// keeps out seats) and a SetControllerViewEventArgs lays the items out and shows them again.
// A HUD that keeps one score per team sets `itemPerSide`: in two against two only items 1 and 2
// show, one per side (FlipCow).
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/MatchEnums.h"

namespace engine {
class UIFormLogic;
}

namespace Vorn::Main {

class GamingData;

class SeatHud {
 public:
  enum class Corners {
    Oblique,    // seats 1 and 2 diagonally opposite (bottom right, top left, bottom left, top right)
    Clockwise,  // bottom right, bottom left, top left, top right
    TwoPlayer,  // bottom and top edge, seats 1 and 2 only
  };
  struct Layout {
    Corners corners = Corners::Oblique;
    float offsetX = 0;  // from the corner towards the middle, canvas units
    float offsetY = 0;
    // Hide a seat's item when the seat is out (off for HUDs that keep showing what a seat made).
    bool hideOutSeats = true;
    // In two against two, one item per side in place of one per seat: items 1 and 2 (in the
    // colours of seats 1 and 2) at the bottom and top edge, this far in (a score kept per team).
    bool itemPerSide = false;
    float sideOffsetX = 0;
    float sideOffsetY = 0;
  };

  void Bind(std::vector<engine::RectTransform*> items, Layout layout);
  // Binds the rectangles of every TItem among the form's children, inactive ones included, in
  // child order.
  template <class TItem> void BindChildren(engine::GameObject* formRoot, Layout layout) {
    std::vector<engine::RectTransform*> items;
    for (TItem* item : formRoot->GetComponentsInChildren<TItem>(true)) {
      items.push_back(engine::RectTransform::Of(item->gameObject()));
    }
    Bind(std::move(items), layout);
  }

  void Open(engine::UIFormLogic* form, const GamingData& data);
  // Places the items of seats 1 to the count type's number in their corners.
  void Place(PlayerCountType countType);
  // Shows the items of the current match's seats, tinted, and hides the others.
  void ShowSeats();

  // Called for every item ShowSeats shows, with its seat.
  std::function<void(int seat)> onShowSeat;

  engine::RectTransform* Item(int seat) const;
  bool IsShown(int seat) const;
  int itemCount() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<engine::RectTransform*> items_;
  Layout layout_;
};

}  // namespace Vorn::Main

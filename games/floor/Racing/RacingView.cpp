/*
 * Connects the clocks built by the form's template to the seat HUD and writes race times into
 * them. OnInit must run first, as it collects the clocks and sets the callback that OnOpen's
 * showing of seats uses. OnOpen then makes the view known to the manager, and OnClose withdraws
 * it.
 */
#include "games/floor/Racing/RacingView.h"

#include <cstdio>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/floor/Racing/RacingManager.h"
#include "match/GameCommonUtils.h"
#include "match/GamingData.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void RacingView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  std::vector<engine::RectTransform*> items;
  for (int seat = 1; seat <= 4; ++seat) {
    engine::Transform* clock = gameObject()->transform()->Find(clockName + std::to_string(seat));
    if (clock == nullptr) continue;
    // The lists are read at seat - 1, which holds because the template makes all four clocks and
    // they are added in seat order.
    _scoreItem.push_back(clock->gameObject());
    _scoreBG.push_back(clock->gameObject()->GetComponent<engine::Image>());
    engine::Transform* text = clock->Find(textName);
    // A clock without a text still adds a null entry, so the indices stay aligned; users of the
    // list check for null.
    _scoreText.push_back(text != nullptr ? text->gameObject()->GetComponent<engine::Text>() : nullptr);
    items.push_back(engine::RectTransform::Of(clock->gameObject()));
  }
  _seats.Bind(items, {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY});
  // Showing a seat also sets its clock back to 00:00, so an earlier race's time does not remain.
  _seats.onShowSeat = [this](int seat) {
    const auto k = static_cast<size_t>(seat - 1);
    if (k < _scoreText.size() && _scoreText[k] != nullptr) {
      FormLayout::InkOn(_scoreText[k], GameCommonUtils::GetPlayerColor(seat));
      _scoreText[k]->SetText(ClockText(0));
    }
  };
}

void RacingView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // The pointer form of any_cast gives null for another type instead of throwing, so opening
  // without match data falls through to the plain ShowSeats.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  if (RacingManager* manager = RacingManager::Instance()) manager->SetRacingView(this);
}

void RacingView::OnClose(bool isShutdown, const std::any& userData) {
  // Cleared only while the manager still refers to this view, so a late close cannot detach
  // another one that has taken its place.
  if (RacingManager* manager = RacingManager::Instance(); manager != nullptr && manager->view() == this) {
    manager->SetRacingView(nullptr);
  }
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

// Both parts are cut, not rounded, and minutes are dropped: 23450 gives "23:45", 83450 gives the
// same, and 999 gives "00:99". Negative times count as 0.
std::string RacingView::ClockText(int milliseconds) {
  if (milliseconds < 0) milliseconds = 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", (milliseconds / 1000) % 60, (milliseconds % 1000) / 10);
  return text;
}

// Seats outside the list are ignored, and the fraction of a millisecond is cut off.
void RacingView::ChangeScore(int playerIndex, float completeTime) {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_scoreText.size())) return;
  engine::Text* text = _scoreText[static_cast<size_t>(playerIndex - 1)];
  if (text != nullptr) text->SetText(ClockText(static_cast<int>(completeTime)));
}

std::string RacingView::ClockTextOf(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_scoreText.size())) return {};
  const engine::Text* text = _scoreText[static_cast<size_t>(playerIndex - 1)];
  return text != nullptr ? text->text() : std::string();
}

}  // namespace Vorn::Main

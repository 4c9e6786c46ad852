/*
 * Drives the HUD through one open and close of the form. OnInit collects the badges, countdown
 * items and star template; OnOpen lays out the seats, subscribes to the match events and registers
 * the form with the manager. During play the events set and start the countdown, while
 * OnScoreChange sends pooled stars whose arrival updates a badge. OnClose undoes the registration
 * and stops the flights before it destroys their stars.
 */
#include "games/arena/WhackAMole/WhackAMoleView.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "games/arena/WhackAMole/WhackAMoleManager.h"
#include "games/arena/WhackAMole/WhackAMoleUIItem.h"
#include "match/CountDownItem.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"
#include "match/events/GameStartEventArgs.h"
#include "match/events/SetCountDownTimeEventArgs.h"

namespace Vorn::Main {

namespace {

// Centre of a rectangle in world space.
engine::Vector3 Centre(const engine::RectTransform* rect) {
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre, even when the
  // rectangle is rotated.
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void WhackAMoleView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  // The order found here matters: seat n uses element n - 1, both when seats are shown and when
  // scores change.
  whackAMoleUIItems = gameObject()->GetComponentsInChildren<WhackAMoleUIItem>(true);
  _countDownItem = gameObject()->GetComponentsInChildren<CountDownItem>(true);
  // The template for every star. Without it _starPre stays null and scores go to the badges at
  // once, with no flight.
  if (engine::Transform* star = transform()->Find(starName)) _starPre = star->gameObject();
  // The HUD draws on a screen-space canvas, so the UI camera (when the scene has one) only says
  // which camera the canvas is seen through; none means screen space.
  if (engine::GameObject* uiCamera = engine::GameObject::Find("UICamera")) {
    _uiCamera = uiCamera->GetComponent<engine::Camera>();
  }
  _parentTf = engine::RectTransform::Of(gameObject());
  _seats.BindChildren<WhackAMoleUIItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY});
  // Seats count from 1 and the vector from 0, so seat 1 takes element 0. The badge is reset before
  // it gets the seat's colour.
  _seats.onShowSeat = [this](int seat) {
    WhackAMoleUIItem* item = whackAMoleUIItems[static_cast<size_t>(seat - 1)];
    item->ResetItem();
    item->SetBgColor(seat);
  };
}

void WhackAMoleView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // The pointer form of any_cast gives null instead of throwing when userData holds another type,
  // so a form opened without match data still shows its seats.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  Subscribe(WhackAMoleManager::Context().events(), &WhackAMoleView::OnGameStart);
  Subscribe(WhackAMoleManager::Context().events(), &WhackAMoleView::OnSetCountDownTime);
  // This raw pointer must not outlive the open form; OnClose clears it.
  if (WhackAMoleManager* manager = WhackAMoleManager::Instance()) manager->_whackAMoleView = this;
  ResetItem();
}

// Shows the manager's current countdown time without starting it, or 0 when there is no manager.
// The clock starts in OnGameStart.
void WhackAMoleView::ResetItem() {
  for (WhackAMoleUIItem* item : whackAMoleUIItems) item->ResetItem();
  WhackAMoleManager* manager = WhackAMoleManager::Instance();
  for (CountDownItem* item : _countDownItem) item->SetTime(manager != nullptr ? manager->_countDownTime : 0);
}

// Each countdown item gets its own callback, and all of them lead to the manager's result check
// through GameEnd.
void WhackAMoleView::OnGameStart(const GameStartEventArgs&) {
  for (CountDownItem* item : _countDownItem) item->StartCountDownTime([this] { GameEnd(); });
}

void WhackAMoleView::GameEnd() {
  if (WhackAMoleManager* manager = WhackAMoleManager::Instance()) manager->CheckGameResult();
}

void WhackAMoleView::OnSetCountDownTime(const SetCountDownTimeEventArgs& e) {
  for (CountDownItem* item : _countDownItem) item->SetTime(e.time);
}

// Hands out an inactive star if there is one and otherwise clones the template, so the pool grows
// only to the largest number of stars in flight together. The caller must activate the star before
// the next call, or the same one is handed out again. Returns null when there is no template.
engine::GameObject* WhackAMoleView::TakeStar() {
  for (engine::GameObject* star : _stars) {
    if (!star->activeSelf()) return star;
  }
  if (_starPre == nullptr) return nullptr;
  engine::GameObject* star = engine::GameObject::Instantiate(_starPre, transform());
  // The size is read before the push, so the first clone is Star1 and the second Star2.
  star->SetName(std::string(starName) + std::to_string(_stars.size() + 1));
  _stars.push_back(star);
  return star;
}

void WhackAMoleView::OnScoreChange(int playerIndex, int score, engine::Vector3 pos) {
  // With four badges, indices 1 to 4 are accepted, while 0 and 5 are ignored.
  if (playerIndex < 1 || playerIndex > static_cast<int>(whackAMoleUIItems.size())) return;
  WhackAMoleUIItem* badge = whackAMoleUIItems[static_cast<size_t>(playerIndex - 1)];
  engine::GameObject* star = TakeStar();
  // Without a star or a rectangle to place it in, the total is shown immediately, so the score is
  // not lost with the animation.
  if (star == nullptr || _parentTf == nullptr) {
    badge->SetScore(score);
    return;
  }
  // The rat's place on the screen, then in the form's own rectangle.
  engine::Vector2 local{0, 0};
  const engine::Camera* camera =
      WhackAMoleManager::Context().mainCamera() != nullptr
          ? WhackAMoleManager::Context().mainCamera()->gameObject()->GetComponent<engine::Camera>()
          : nullptr;
  // Without a main camera, local stays {0, 0} and the star starts from the form's own origin.
  if (camera != nullptr) {
    engine::Vector3 screen = camera->WorldToScreenPoint(pos);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_parentTf, {screen.x, screen.y}, _uiCamera, local);
  }
  star->SetActive(true);
  star->transform()->SetLocalPosition({local.x, local.y, 0});
  // The target is the badge's world centre taken at launch; the start above is in the form's local
  // space.
  engine::TweenPtr flight = engine::Tweens::Move(star->transform(), Centre(badge->RectTransform()), starFlightTime);
  // The total is captured by value. Flights all last starFlightTime, so stars launched one after
  // another bring their totals in the same order. Deactivating the star returns it to the pool.
  flight->OnComplete([star, badge, score] {
    star->SetActive(false);
    badge->SetScore(score);
  });
  // Drops finished flights before adding the new one, so the list does not grow with every whack
  // of the match.
  std::erase_if(_starTweens, [](const engine::TweenPtr& t) { return !t->IsActive(); });
  _starTweens.push_back(flight);
}

int WhackAMoleView::flyingStars() const {
  int n = 0;
  for (engine::GameObject* star : _stars) n += star->activeSelf();
  return n;
}

void WhackAMoleView::OnClose(bool isShutdown, const std::any& userData) {
  for (CountDownItem* item : _countDownItem) item->ResetCountDown();
  // Flights end before their stars are destroyed, because both the movement and the completion
  // callback use the raw star pointers.
  for (const engine::TweenPtr& flight : _starTweens) flight->Kill(false);
  _starTweens.clear();
  for (engine::GameObject* star : _stars) engine::GameObject::Destroy(star);
  _stars.clear();
  // Cleared only if it still points here, so closing this form cannot unhook another one that has
  // registered since.
  if (WhackAMoleManager* manager = WhackAMoleManager::Instance();
      manager != nullptr && manager->_whackAMoleView == this)
    manager->_whackAMoleView = nullptr;
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

}  // namespace Vorn::Main

#include "games/table/Realty/RealtyView.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/table/Realty/RealtyFlyItemEventArgs.h"
#include "games/table/Realty/RealtyManager.h"
#include "games/table/Realty/RealtyMapPlotItem.h"
#include "games/table/Realty/RealtyPlayerEntity.h"
#include "games/table/Realty/RealtyPropCoutChangeEventArgs.h"
#include "games/table/Realty/RealtyScoreFlyItem.h"
#include "games/table/Realty/RealtyShowPropsEventArgs.h"
#include "games/table/Realty/RealtySprite.h"
#include "games/table/Realty/RealtyUIPropItem.h"
#include "games/table/Realty/RealtyUIScoreItem.h"
#include "match/GameCommonUtils.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void RealtyView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  if (engine::GameObject* cameraObject = engine::GameObject::Find("UICamera"))
    _uiCamera = cameraObject->GetComponent<engine::Camera>();
  _scoreItems = gameObject()->GetComponentsInChildren<RealtyUIScoreItem>(true);
  _propItems = gameObject()->GetComponentsInChildren<RealtyUIPropItem>(true);
  for (RealtyUIPropItem* item : _propItems) item->BindButtons();
  if (engine::Transform* flights = transform()->Find(flightsName))
    _flights = engine::RectTransform::Of(flights->gameObject());
  _scoreSeats.BindChildren<RealtyUIScoreItem>(gameObject(), {SeatHud::Corners::Oblique, panelOffsetX, scoreOffsetY});
  _propSeats.BindChildren<RealtyUIPropItem>(gameObject(), {SeatHud::Corners::Oblique, panelOffsetX, propOffsetY});
  _scoreSeats.onShowSeat = [this](int seat) {
    RealtyUIScoreItem* item = ScoreItem(seat);
    item->_playerIndex = seat;
    item->SetBgColor(seat);
    item->ResetItem();
    item->ShowMoneyNumb(0);
  };
  _propSeats.onShowSeat = [this](int seat) { PropItem(seat)->ShowProps(false); };
}

void RealtyView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData);
  if (data != nullptr && *data != nullptr) {
    _scoreSeats.Open(this, **data);
    _propSeats.Open(this, **data);
  } else {
    _scoreSeats.ShowSeats();
    _propSeats.ShowSeats();
  }
  Subscribe(RealtyManager::Context().events(), &RealtyView::OnScoreChange);
  Subscribe(RealtyManager::Context().events(), &RealtyView::OnShowProps);
  Subscribe(RealtyManager::Context().events(), &RealtyView::OnPropCountChange);
  Subscribe(RealtyManager::Context().events(), &RealtyView::OnFlyItem);
}

void RealtyView::OnClose(bool isShutdown, const std::any& userData) {
  if (_tweenDelayedCall && _tweenDelayedCall->IsActive()) _tweenDelayedCall->Kill();
  _tweenDelayedCall.reset();
  for (engine::GameObject* flight : Flights()) engine::GameObject::Destroy(flight);
  MatchUiForm::OnClose(isShutdown, userData);
}

RealtyUIScoreItem* RealtyView::ScoreItem(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_scoreItems.size())) return nullptr;
  return _scoreItems[static_cast<size_t>(playerIndex - 1)];
}

RealtyUIPropItem* RealtyView::PropItem(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_propItems.size())) return nullptr;
  return _propItems[static_cast<size_t>(playerIndex - 1)];
}

std::vector<engine::GameObject*> RealtyView::Flights() const {
  std::vector<engine::GameObject*> flights;
  if (_flights == nullptr) return flights;
  for (int i = 0; i < _flights->childCount(); ++i) {
    engine::GameObject* flight = _flights->GetChild(i)->gameObject();
    if (!flight->IsDestroyed()) flights.push_back(flight);
  }
  return flights;
}

void RealtyView::OnScoreChange(const ScoreChangeEventArgs& e) {
  if (_scoreSeats.IsShown(e.playerIndex)) ScoreItem(e.playerIndex)->SetScore(e.score);
}

void RealtyView::OnShowProps(const RealtyShowPropsEventArgs& e) {
  if (_propSeats.IsShown(e.playerIndex)) PropItem(e.playerIndex)->ShowProps(e.isShow);
}

void RealtyView::OnPropCountChange(const RealtyPropCoutChangeEventArgs& e) {
  if (_propSeats.IsShown(e.playerIndex)) PropItem(e.playerIndex)->SetPropCount(e.propType, e.count);
}

engine::Vector2 RealtyView::FormPoint(engine::Vector2 screenPoint) const {
  engine::Vector2 local{0, 0};
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_flights, screenPoint, _uiCamera, local);
  return local;
}

engine::Vector2 RealtyView::FormPointOf(const engine::GameObject* uiObject) const {
  engine::Vector3 centre = uiObject->transform()->position();
  if (auto* rect = engine::RectTransform::Of(uiObject)) {
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    centre = (corners[0] + corners[2]) * 0.5f;
  }
  engine::Vector3 local = _flights->InverseTransformPoint(centre);
  return {local.x, local.y};
}

engine::RectTransform* RealtyView::MakeFlyItem(RealtyFlyItemType type, int amount) {
  using L = FormLayout;
  if (type == RealtyFlyItemType::Score || type == RealtyFlyItemType::FloatScore) {
    engine::RectTransform* item = L::Place(_flights, "FlyScore", L::Centre, {0, 0}, {160, 56});
    item->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* label = item->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(40);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetRaycastTarget(false);
    auto* fly = item->gameObject()->AddComponent<RealtyScoreFlyItem>();
    fly->_score = label;
    fly->SetScore(amount, type == RealtyFlyItemType::FloatScore);
    return item;
  }
  const char* sprite = type == RealtyFlyItemType::Dice   ? "daoju_3"
                       : type == RealtyFlyItemType::Boom ? "daoju_1"
                                                         : "daoju_2";
  return L::Picture(_flights, "FlyProp", RealtySprite::Path(sprite), L::Centre, {0, 0}, {70, 70})->rectTransform();
}

void RealtyView::OnFlyItem(const RealtyFlyItemEventArgs& e) {
  if (e.Amount == 0 || _flights == nullptr) return;
  RealtyManager* manager = RealtyManager::Instance();
  engine::RectTransform* item = MakeFlyItem(e.FlyType, e.Amount);
  engine::GameObject* flight = item->gameObject();
  if (e.FlyType == RealtyFlyItemType::FloatScore) {
    RealtyUIScoreItem* panel = ScoreItem(e.StartPlayerIndex);
    if (panel != nullptr) item->SetAnchoredPosition(FormPointOf(panel->gameObject()));
    bool across = e.StartPlayerIndex == 2 || e.StartPlayerIndex == 4;
    if (across) item->SetLocalEulerAngles({0, 0, -180});
    engine::SequencePtr rise = engine::Tweens::NewSequence();
    rise->Append(engine::Tweens::LocalMoveY(item, item->localPosition().y + (across ? -100.0f : 100.0f), 0.5f));
    rise->Append(engine::Tweens::Fade(flight->GetComponent<engine::CanvasGroup>(), 0, 0.5f));
    rise->AppendCallback([flight] {
      flight->SetActive(false);
      engine::GameObject::Destroy(flight);
    });
    rise->SetLink(flight);
    return;
  }
  // From the start seat's token on the board to the end seat's panel or prop button.
  engine::Camera* camera = engine::Camera::main();
  RealtyPlayerEntity* token = manager != nullptr ? manager->GetPlayer(e.StartPlayerIndex) : nullptr;
  if (camera != nullptr && token != nullptr && token->CurrentPlotItem() != nullptr) {
    engine::Vector3 screen = camera->WorldToScreenPoint(token->CurrentPlotItem()->transform()->position());
    item->SetAnchoredPosition(FormPoint({screen.x, screen.y}));
  }
  engine::GameObject* end = nullptr;
  if (e.FlyType == RealtyFlyItemType::Score) {
    if (RealtyUIScoreItem* panel = ScoreItem(e.EndPlayerIndex)) end = panel->gameObject();
  } else if (RealtyUIPropItem* props = PropItem(e.EndPlayerIndex)) {
    end = props->GetPropPos(e.FlyType == RealtyFlyItemType::Dice   ? RealtyPropType::Dice
                            : e.FlyType == RealtyFlyItemType::Boom ? RealtyPropType::Boom
                                                                   : RealtyPropType::Roadblock);
  }
  engine::Vector2 target = end != nullptr ? FormPointOf(end) : item->anchoredPosition();
  auto land = [item, flight, target] {
    engine::Tweens::AnchorPos(item, target, flyTime)->OnComplete([flight] {
      flight->SetActive(false);
      engine::GameObject::Destroy(flight);
    });
  };
  if (e.FlyType == RealtyFlyItemType::Score) {
    // Money waits a moment on the board (real time), then flies to the panel.
    _tweenDelayedCall = engine::Tweens::DelayedCall(1, land, true);
    _tweenDelayedCall->SetLink(flight);
  } else {
    land();
  }
}

}  // namespace Vorn::Main

/*
 * Holds one seat's token: its score, props, plots and current square, and its movement over the
 * board. Showing it loads the seat's data, registers it with the manager and attaches a computer
 * player where needed. A walk runs as a coroutine that reports passed start squares and its final
 * stop through the callbacks given to DoMove, while teleports and direct moves change the square
 * at once and report nothing. Score and prop changes are announced as events, so displays can
 * follow without polling. Death ends the walk and gives up the plots before the manager hears of
 * it.
 */
#include "games/table/Realty/RealtyPlayerEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "games/table/Realty/RealtyAI.h"
#include "games/table/Realty/RealtyManager.h"
#include "games/table/Realty/RealtyMapPlotItem.h"
#include "games/table/Realty/RealtyPlayerEntityData.h"
#include "games/table/Realty/RealtyPropCoutChangeEventArgs.h"
#include "games/table/Realty/RealtySprite.h"
#include "match/EntityExtension.h"
#include "match/MatchServices.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

namespace {

// The figure lies on the board facing the players, whichever way the token turns.
const engine::Quaternion kFigureRotation = engine::Quat::Euler(90, 0, 0);

}  // namespace

void RealtyPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
  if (engine::Transform* figure = transform()->Find(figureName)) _figure = figure->gameObject();
}

void RealtyPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  RealtyManager* manager = RealtyManager::Instance();
  // The data goes in first: PlayerIndex() reads it, and the score and prop events below carry that
  // index.
  if (auto* data = dynamic_cast<RealtyPlayerEntityData*>(m_EntityData)) {
    _playerData = data;
    _currentScore = data->score;
    _currentPlotItem = data->plotItem;
    NoticeScoreChange();
  }
  if (manager != nullptr) _speed = manager->tuning().tokenSpeed;
  _isDeath = false;
  InitPropCount();
  // The token registers once its score, square and props are set, so the manager finds them filled
  // in.
  if (manager != nullptr) manager->OnPlayerLoaded(PlayerIndex(), this);
  InitPlayerToward();
  if (_skeletonAnimation != nullptr) {
    RealtySprite::Skin(_skeletonAnimation, "hero" + std::to_string(PlayerIndex()));
    _skeletonAnimation->SetAnimation(0, "die2", true);
  }
  if (IsComputer()) AttachAI(GetGameAIType(), false);
}

// The walk is stopped first so it cannot report a stop for a token that is going away.
void RealtyPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  StopWalk();
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

void RealtyPlayerEntity::LateUpdate() {
  // Walking and facing turn the whole token, figure included, so the figure's world rotation is
  // put back after the frame's updates.
  if (_figure != nullptr) _figure->transform()->SetRotation(kFigureRotation);
}

RealtyAI* RealtyPlayerEntity::AttachAI(GameAIType level, bool standIn) {
  _ai = ComputerSeat::Attach<RealtyAI>(gameObject());
  _ai->OnInit(level, this, standIn);
  return _ai;
}

// Seats count from 1, so 0 means that no data has been set yet.
int RealtyPlayerEntity::PlayerIndex() const { return _playerData != nullptr ? _playerData->playerIndex : 0; }

GameAIType RealtyPlayerEntity::GetGameAIType() const {
  return _playerData != nullptr ? _playerData->aiType : GameAIType::NotAI;
}

void RealtyPlayerEntity::NoticeScoreChange() {
  RealtyManager::Context().Fire(this, ScoreChangeEventArgs::Create(PlayerIndex(), _currentScore));
}

void RealtyPlayerEntity::AddScore(int score) {
  _currentScore += score;
  NoticeScoreChange();
}

// There is no floor at zero: the score may go negative, which is how a seat comes to be out.
void RealtyPlayerEntity::SubScore(int score) {
  _currentScore -= score;
  NoticeScoreChange();
}

void RealtyPlayerEntity::NoticePropCountChange(RealtyPropType type) {
  RealtyManager::Context().Fire(this, RealtyPropCoutChangeEventArgs::Create(PlayerIndex(), type, GetPropCount(type)));
}

void RealtyPlayerEntity::AddProp(RealtyPropType type, int numb) {
  _playerProps[type] += numb;
  NoticePropCountChange(type);
}

// The caller makes sure the seat has enough; the count is not checked here.
void RealtyPlayerEntity::SubProp(RealtyPropType type, int numb) {
  _playerProps[type] -= numb;
  NoticePropCountChange(type);
}

// Looks up without inserting, so a kind the seat never had reads as 0 and leaves the map
// unchanged.
int RealtyPlayerEntity::GetPropCount(RealtyPropType type) const {
  auto it = _playerProps.find(type);
  return it == _playerProps.end() ? 0 : it->second;
}

// Sets the counts instead of adding to them, so props left from an earlier match do not carry
// over. Each kind fires its own event.
void RealtyPlayerEntity::InitPropCount() {
  _playerProps[RealtyPropType::Dice] = PropDiceInitialNumber;
  NoticePropCountChange(RealtyPropType::Dice);
  _playerProps[RealtyPropType::Boom] = PropBoomInitialNumber;
  NoticePropCountChange(RealtyPropType::Boom);
  _playerProps[RealtyPropType::Roadblock] = PropRoadblockInitialNumber;
  NoticePropCountChange(RealtyPropType::Roadblock);
}

void RealtyPlayerEntity::AddPlotItem(RealtyMapPlotItem* plotItem) { _playerPlotItems.push_back(plotItem); }

// Gives up the cheapest plot by level. The sort works on a copy and is stable, so ties go to the
// plot bought first and the real list keeps its order: bought with levels 3, 1, 1, the second one
// goes. Props lying on the square stay there.
void RealtyPlayerEntity::SubPlotItem() {
  if (_playerPlotItems.empty()) return;
  std::vector<RealtyMapPlotItem*> byLevel = _playerPlotItems;
  std::stable_sort(byLevel.begin(), byLevel.end(), [](const RealtyMapPlotItem* a, const RealtyMapPlotItem* b) {
    return a->PlotItemLevel() < b->PlotItemLevel();
  });
  RealtyMapPlotItem* released = byLevel.front();
  released->ClearPlotItemOwn();
  _playerPlotItems.erase(std::find(_playerPlotItems.begin(), _playerPlotItems.end(), released));
}

// Goes further than releasing ownership: props and the turn ring on these squares are cleared as
// well.
void RealtyPlayerEntity::ClearPlotItem() {
  for (RealtyMapPlotItem* plot : _playerPlotItems) plot->ClearPlotItem();
  _playerPlotItems.clear();
}

void RealtyPlayerEntity::SetPlayerGameAIType(GameAIType gameAIType) {
  if (_playerData != nullptr) _playerData->aiType = gameAIType;
}

void RealtyPlayerEntity::SetPlayerSafeState(bool isSafe) {
  _isSafeRound = isSafe;
  // Only the figure is hidden; the token object stays active.
  if (_figure != nullptr) _figure->SetActive(!isSafe);
}

void RealtyPlayerEntity::TurnPlayerDirection() {
  _isReverseDirection = !_isReverseDirection;
  InitPlayerToward();
}

// Turns the token towards the next square in its direction of travel. It depends on the current
// square, so callers change that first.
void RealtyPlayerEntity::InitPlayerToward() {
  RealtyManager* manager = RealtyManager::Instance();
  if (manager == nullptr || _currentPlotItem == nullptr) return;
  RealtyMapPlotItem* next = manager->GetNextPlotItem(_currentPlotItem->PlotItemId(), _isReverseDirection);
  if (next == nullptr) return;
  engine::Vector3 direction = next->PlayerPosition() - _currentPlotItem->PlayerPosition();
  // Two squares at the same position give no direction to look along, so the token takes the
  // neutral rotation.
  transform()->SetRotation(glm::length(direction) < 0.00001f ? engine::Quaternion(1, 0, 0, 0)
                                                             : engine::Quat::LookRotation(direction));
}

// Forgets the plots without freeing the squares, unlike ClearPlotItem(), so the squares have to be
// cleared separately.
void RealtyPlayerEntity::ClearPlayerState() {
  _isReverseDirection = false;
  SetPlayerSafeState(false);
  _playerPlotItems.clear();
}

// Returns the token to its starting square, score and props. A dead token stays dead and hidden
// here; Revive() is what brings it back.
void RealtyPlayerEntity::ResetPlayer() {
  StopWalk();
  // The ambulance hides the token while it carries it away.
  if (!_isDeath && !gameObject()->activeSelf()) gameObject()->SetActive(true);
  ClearPlayerState();
  if (_playerData != nullptr) {
    _currentPlotItem = _playerData->plotItem;
    transform()->SetLocalPosition(_playerData->Position());
    _currentScore = _playerData->score;
  }
  InitPlayerToward();
  NoticeScoreChange();
  InitPropCount();
}

// With an empty path or no current square nothing starts and neither callback is called. A walk
// still under way is dropped without reporting its stop.
void RealtyPlayerEntity::DoMove(const std::vector<RealtyMapPlotItem*>& plotItems,
                                std::function<void()> onThroughStartPoint, std::function<void()> onComplete) {
  if (plotItems.empty() || _currentPlotItem == nullptr) return;
  _onThroughStartPoint = std::move(onThroughStartPoint);
  _onMoveStop = std::move(onComplete);
  StopWalk();
  _walking = true;
  _walk = StartCoroutine(Walk(plotItems));
}

void RealtyPlayerEntity::StopWalk() {
  if (_walk) StopCoroutine(_walk);
  _walk = {};
  _walking = false;
}

// The path is taken by value so that the coroutine owns its copy; a reference could dangle after
// the first wait, once the caller has returned.
engine::Routine RealtyPlayerEntity::Walk(std::vector<RealtyMapPlotItem*> plotItems) {
  engine::Vector3 from = _currentPlotItem->PlayerPosition();
  for (size_t b = 0; b < plotItems.size(); ++b) {
    RealtyMapPlotItem* leg = plotItems[b];
    const engine::Vector3 to = leg->PlayerPosition();
    const float length = glm::length(to - from);
    const float start = engine::Time::time();
    float covered = 0;
    // Progress comes from the time since the leg began, not from summed steps, so the frame rate
    // does not change the speed. A leg of length 3 at speed 6 takes half a second, and after 0.25
    // s covered is 1.5 and f is 0.5. A leg of zero length skips the loop, which also avoids
    // dividing by zero.
    while (covered < length) {
      float f = std::clamp(covered / length, 0.0f, 1.0f);
      engine::Vector3 position = from + f * (to - from);
      transform()->SetPosition(position);
      engine::Vector3 d = to - position;
      float dl = glm::length(d);
      // Very close to the target the direction is too short to normalise, so the token keeps its
      // rotation.
      if (dl >= 0.00001f && dl * dl >= 0.0000000001f) {
        engine::Quaternion look = engine::Quat::LookRotation(d / dl);
        transform()->SetRotation(engine::Quat::Lerp(transform()->rotation(), look, engine::Time::deltaTime() * 5));
      }
      covered = (engine::Time::time() - start) * _speed;
      co_await engine::NextFrame();
    }
    // Start squares are reported here only when passed. Landing on one is left to the stop
    // callback, so it is not counted twice.
    if (b + 1 < plotItems.size()) {
      if (leg->PlotType() == RealtyPlotType::PlayerStartPoint && _onThroughStartPoint) _onThroughStartPoint();
      from = to;
      continue;
    }
    // The walk is marked finished before the callback runs, because the callback may start another
    // walk or stop this one. With the handle cleared, StopWalk() will not try to stop the
    // coroutine that is still executing.
    _walking = false;
    _walk = {};
    _currentPlotItem = leg;
    InitPlayerToward();
    if (_onMoveStop) {
      // The callback may call DoMove(), which overwrites _onMoveStop, so a copy is run to keep the
      // function alive until it returns.
      std::function<void()> stop = _onMoveStop;
      stop();
    }
  }
}

void RealtyPlayerEntity::TPToPlotItem(RealtyMapPlotItem* plotItem) {
  if (plotItem == nullptr) return;
  // The effect has to come before the move, as it takes the token's present position as the
  // departure point.
  ShowTPEffect(plotItem->PlayerPositionTf() != nullptr ? plotItem->PlayerPositionTf() : plotItem->transform());
  _currentPlotItem = plotItem;
  transform()->SetPosition(plotItem->PlayerPosition());
  InitPlayerToward();
}

// Shows the portal at both ends, in a colour picked by seat; seat 2 and any unlisted index get
// blue.
void RealtyPlayerEntity::ShowTPEffect(engine::Transform* endPos) {
  const char* effect = "SpinPortalBlue";
  switch (PlayerIndex()) {
    case 1:
      effect = "SpinPortalRed";
      break;
    case 3:
      effect = "SpinPortalGold";
      break;
    case 4:
      effect = "SpinPortalGreen";
      break;
    default:
      break;
  }
  const engine::Quaternion none(1, 0, 0, 0);
  EntityExtension::ShowEffect(RealtyManager::Context().entities(), effect, transform()->position(), none, false);
  if (endPos != nullptr)
    EntityExtension::ShowEffect(RealtyManager::Context().entities(), effect, endPos->position(), none, false);
}

void RealtyPlayerEntity::MoveToPlotItem(RealtyMapPlotItem* plotItem) {
  if (plotItem == nullptr) return;
  _currentPlotItem = plotItem;
  transform()->SetPosition(plotItem->PlayerPosition());
  InitPlayerToward();
}

// The flag is set first, so a repeated call, even one made from within PlayerHide(), does nothing.
// The manager is told last, when the plots are already free and the token is hidden.
void RealtyPlayerEntity::Death() {
  if (_isDeath) return;
  _isDeath = true;
  StopWalk();
  ClearPlotItem();
  gameObject()->SetActive(false);
  if (RealtyManager* manager = RealtyManager::Instance()) manager->PlayerHide(this);
}

// Restores only the flag and visibility. The score, square and props are as they were at death,
// and the lost plots do not come back.
void RealtyPlayerEntity::Revive() {
  _isDeath = false;
  gameObject()->SetActive(true);
}

}  // namespace Vorn::Main

/*
 * Runs a rat from its hidden wait through the rise, the time up and the exit. OnUpdate counts
 * currentTime down and moves ratState on, while tween callbacks switch on canclick and finish the
 * exit. A hero's contact goes through Claim and SettleClaims to the hero's Whack and back into
 * Hide, which scores. Shrinking away and being whacked both end in Leave. canclick, not ratState,
 * decides whether a whack counts.
 */
#include "games/arena/WhackAMole/WhackAMoleRatEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/arena/WhackAMole/WhackAMoleManager.h"
#include "games/arena/WhackAMole/WhackAMoleMapHole.h"
#include "games/arena/WhackAMole/WhackAMolePlayerEntity.h"
#include "games/arena/WhackAMole/WhackAMoleRatEntityData.h"
#include "games/arena/WhackAMole/WhackAMoleSprite.h"
#include "games/arena/WhackAMole/WhackAMoleTemplates.h"
#include "match/EntityExtension.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

namespace {
// Invoke and CancelInvoke must use the same key, or hiding the rat would not stop its delayed
// removal.
constexpr const char* kRemoveCall = "RemoveRat";
}  // namespace

void WhackAMoleRatEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _collider = gameObject()->GetComponent<engine::Collider>();
}

void WhackAMoleRatEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  _whackAMoleRatEntityData = dynamic_cast<WhackAMoleRatEntityData*>(m_EntityData);
  if (_whackAMoleRatEntityData == nullptr) return;
  hole = _whackAMoleRatEntityData->hole;
  if (hole != nullptr) transform()->SetPosition(hole->Tf()->position());
  playerIndex = _whackAMoleRatEntityData->playerIndex;
  timelag = _whackAMoleRatEntityData->timelag;
  showTime = _whackAMoleRatEntityData->showTime;
  // timelag is the upper bound, not the wait itself, so rats shown together with equal lags still
  // rise at different moments.
  currentTime = engine::Random::Range(0.0f, timelag);
  normalSpritePath = "gw" + std::to_string(playerIndex);
  hitSpritePath = normalSpritePath + "_2";
  SetSprite(normalSpritePath);
  transform()->SetLocalScale({0, 0, 0});
  ratState = RatState::wait;
  isGaming = true;
  canclick = false;
  _claims.clear();
  // The collider stays off until the rise completes, which keeps a hero standing on the hole from
  // touching a rat that cannot be whacked yet.
  if (_collider != nullptr) _collider->SetEnabled(false);
  if (WhackAMoleManager* manager = WhackAMoleManager::Instance()) manager->AddRatEntity(this);
  Subscribe(WhackAMoleManager::Context().events(), &WhackAMoleRatEntity::OnGameStart);
  Subscribe(WhackAMoleManager::Context().events(), &WhackAMoleRatEntity::OnGameEnd);
}

void WhackAMoleRatEntity::OnHide(bool isShutdown, const std::any& userData) {
  // Hidden in any way: the pending removal and the scale tween stop, the tween unfinished.
  CancelInvoke(kRemoveCall);
  // Both tween callbacks act on this rat, so one left running could make it whackable or call
  // Leave after it was hidden.
  if (_scaleTween != nullptr) _scaleTween->Kill(false);
  _scaleTween = nullptr;
  canclick = false;
  isGaming = false;
  _claims.clear();
  Vorn::Entity::OnHide(isShutdown, userData);
}

void WhackAMoleRatEntity::OnGameStart(const GameStartEventArgs&) { isGaming = true; }
void WhackAMoleRatEntity::OnGameEnd(const GameEndEventArgs&) { isGaming = false; }

void WhackAMoleRatEntity::SetSprite(const std::string& name) {
  _shownSprite = name;
  WhackAMoleSprite::Set(_sprite, name);
}

void WhackAMoleRatEntity::Claim(WhackAMolePlayerEntity* hero) {
  if (canclick && hero != nullptr) _claims.push_back(hero);
}

void WhackAMoleRatEntity::SettleClaims() {
  if (_claims.empty()) return;
  std::vector<WhackAMolePlayerEntity*> claims;
  // Taking the whole list empties it for the next step; claims that lead to no whack are dropped,
  // not retried.
  claims.swap(_claims);
  WhackAMolePlayerEntity* nearest = nullptr;
  float best = 0;
  const engine::Vector3 own = transform()->position();
  for (WhackAMolePlayerEntity* hero : claims) {
    if (!hero->isGaming) continue;
    float d = engine::Mathf::Distance(hero->transform()->position(), own);
    // The strict comparison gives a tie to the earlier claim: distances 0.9, 0.6 and 0.6 pick the
    // second hero.
    if (nearest == nullptr || d < best) {
      nearest = hero;
      best = d;
    }
  }
  if (nearest != nullptr && canclick) nearest->Whack(this);
}

void WhackAMoleRatEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  // Settled before the state check below, because a shrinking rat is already in Hide but can still
  // be whacked.
  SettleClaims();
  if (!isGaming || ratState == RatState::Hide) return;
  currentTime -= elapseSeconds;
  if (currentTime > 0) return;
  if (ratState == RatState::wait) {
    if (hole != nullptr) hole->OpenDoor();
    _scaleTween = engine::Tweens::Scale(transform(), 1, scaleTime)->OnComplete([this] {
      canclick = true;
      if (_collider != nullptr) _collider->SetEnabled(true);
    });
    ratState = RatState::Show;
    // The stay is counted from the start of the rise: with a showTime of 2, the rat can be whacked
    // from about 0.5 s and begins to shrink at about 2 s.
    currentTime = showTime;
  } else {
    ratState = RatState::Hide;
    _scaleTween = engine::Tweens::Scale(transform(), 0, scaleTime)->OnComplete([this] { Leave(); });
  }
}

void WhackAMoleRatEntity::Hide(int playerindex) {
  if (!canclick) return;
  // Cleared before anything else happens, so a second whack returns at the check above and the rat
  // scores once.
  canclick = false;
  SetSprite(hitSpritePath);
  EntityExtension::ShowEffect(entityManager(), WhackAMoleTemplates::stunEffectName, transform()->position(),
                              engine::Quat::Identity(), false);
  WhackAMoleManager* manager = WhackAMoleManager::Instance();
  // A seat's own rat is worth double: seat 3 whacking rat 3 gets 2 points, seat 1 whacking it gets
  // 1.
  if (manager != nullptr) manager->AddScore(playerindex, playerindex == playerIndex ? 2 : 1, this);
  // Stops the countdown in OnUpdate, which would otherwise start the normal shrink when the stay
  // runs out.
  ratState = RatState::Hide;
  Invoke(kRemoveCall, hitShowTime, [this] { Leave(); });
}

void WhackAMoleRatEntity::Leave() {
  if (hole != nullptr) {
    // OpenDoor moves the doors relative to where they are, so without this reset the next rat's
    // opening would push each door 1.2 aside instead of 0.6.
    hole->CloseDoor();
    hole->SetHasRat(false);
  }
  if (WhackAMoleManager* manager = WhackAMoleManager::Instance()) manager->RemoveRatEntity(this);
}

}  // namespace Vorn::Main

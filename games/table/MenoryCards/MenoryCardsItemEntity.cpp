/*
 * Carries one card from show to hide: it dresses the card from its show data, turns it by
 * narrowing its face, and flies it off the table once its pair is taken. The manager starts each
 * move with FlipCard, BackCard or RemoveCard, and the card answers through AddClickCard or
 * RemoveClickCard when the animation or flight ends, which is what moves the match on. The
 * collider's enabled state doubles as the mark of a card that may be picked, and OnHide puts back
 * what a turn or flight changed.
 */
#include "games/table/MenoryCards/MenoryCardsItemEntity.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/EntityComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/UIUtils.h"
#include "games/table/MenoryCards/MenoryCardsManager.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

void MenoryCardsItemEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  if (engine::Transform* face = transform()->Find("Face")) {
    _face = face;
    if (engine::Transform* card = face->Find("Card"))
      _cardSprite = card->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* back = face->Find("Back"))
      _backSprite = back->gameObject()->GetComponent<engine::SpriteRenderer>();
  }
  _animator = gameObject()->GetComponent<engine::Animator>();
  _collider = gameObject()->GetComponent<engine::BoxCollider>();
  if (_animator != nullptr) {
    // Added here and not in OnShow, which would add the handlers again at each show.
    _animator->AddEventHandler("OnCardFlipEvent", [this] { OnCardFlipEvent(); });
    _animator->AddEventHandler("OnCardBackEvent", [this] { OnCardBackEvent(); });
  }
}

void MenoryCardsItemEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  _data = dynamic_cast<MenoryCardsItemEntityData*>(m_EntityData);
  _hidden = false;
  _isOpen = false;
  // A card without its own kind of data is not placed or added to the manager, and its CardIndex()
  // is 0.
  if (_data == nullptr) return;
  if (_cardSprite != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_cardSprite, "MenoryCards",
                                                _cardResPath + std::to_string(_data->cardIndex), false, "Modules");
    _cardSprite->flipX = _data->isFlip;
    _cardSprite->flipY = _data->isFlip;
    _cardSprite->sortingOrder = cardOrder;
  }
  transform()->SetPosition(_data->createPos);
  if (_animator != nullptr) {
    _animator->SetEnabled(true);
    _animator->Play("Idle", -1, 0);
  }
  if (_collider != nullptr) _collider->SetEnabled(true);
  if (MenoryCardsManager* manager = MenoryCardsManager::Instance()) manager->AddCardItem(this);
  // Read from the manager because a card shown while the match already runs has missed the start
  // event; later changes come through the two subscriptions.
  isGaming = MenoryCardsManager::Instance() != nullptr && MenoryCardsManager::Instance()->IsGaming();
  Subscribe(MenoryCardsManager::Context().events(), &MenoryCardsItemEntity::OnGameStart);
  Subscribe(MenoryCardsManager::Context().events(), &MenoryCardsItemEntity::OnGameEnd);
}

void MenoryCardsItemEntity::OnHide(bool isShutdown, const std::any& userData) {
  // Killed so that a flight cut short cannot run its last callback and report a card that is
  // already hidden.
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  CancelInvoke();
  // A flight can be cut at any point, leaving the card enlarged, turned over or with its animator
  // off. OnShow does not reset scale or angles, so it must happen here.
  transform()->SetLocalScale(engine::Vector3(1));
  transform()->SetLocalEulerAngles({0, 0, 0});
  if (_face != nullptr) _face->SetLocalScale(engine::Vector3(1));
  if (_collider != nullptr) _collider->SetEnabled(true);
  if (_animator != nullptr) _animator->SetEnabled(true);
  _hidden = true;
  Vorn::Entity::OnHide(isShutdown, userData);
}

void MenoryCardsItemEntity::OnGameStart(const GameStartEventArgs&) { isGaming = true; }
void MenoryCardsItemEntity::OnGameEnd(const GameEndEventArgs&) { isGaming = false; }

// The card turns about its long axis: its width follows |cos| of the state's progress, and the
// picture shows from the half-way point of a turn up (or until the half-way point of a turn back).
void MenoryCardsItemEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  // RemoveCard switches the animator off for the flight; without this return the face it opened
  // would be set again here every frame.
  if (_animator == nullptr || _face == nullptr || !_animator->enabled()) return;
  engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo();
  // Past its end a state must hold at 1: a progress of 1.25 would give a width of |cos(1.25 pi)|,
  // about 0.71, and narrow a card that has finished turning.
  float t = std::fmin(1.0f, std::fmax(0.0f, state.normalizedTime));
  bool faceUp = false;
  float width = 1;
  if (state.IsName(_flipAnimName)) {
    faceUp = t >= 0.5f;
    // At t = 0.25 the width is about 0.71, at 0.5 it is 0 and the picture changes there unseen,
    // and at 1 it is full again.
    width = std::fabs(std::cos(t * std::numbers::pi_v<float>));
  } else if (state.IsName(_backAnimName)) {
    faceUp = t < 0.5f;
    width = std::fabs(std::cos(t * std::numbers::pi_v<float>));
  }
  // The floor of 0.02 keeps the scale from reaching zero when the card is edge on.
  _face->SetLocalScale({std::fmax(width, 0.02f), 1, 1});
  if (_cardSprite != nullptr) _cardSprite->gameObject()->SetActive(faceUp);
  if (_backSprite != nullptr) _backSprite->gameObject()->SetActive(!faceUp);
}

bool MenoryCardsItemEntity::Tappable() const { return !_hidden && _collider != nullptr && _collider->enabled(); }

engine::Transform* MenoryCardsItemEntity::Tf() const { return transform(); }

void MenoryCardsItemEntity::FlipCard() {
  // Off at once, not at the end of the turn, so the same card cannot be tapped as both cards of a
  // pick.
  if (_collider != nullptr) _collider->SetEnabled(false);
  if (_animator != nullptr) _animator->Play(_flipAnimName, -1, 0);
}

void MenoryCardsItemEntity::OnCardFlipEvent() {
  if (!isGaming || _data == nullptr) return;
  // Set before AddClickCard, which may make a computer seat choose its second card at once and
  // must find this one marked as seen.
  _data->cardType = 1;
  _isOpen = true;
  if (MenoryCardsManager* manager = MenoryCardsManager::Instance()) manager->AddClickCard(this);
}

void MenoryCardsItemEntity::BackCard() {
  Invoke("PlayBackCardAni", backDelay, [this] { PlayBackCardAni(); });
}

void MenoryCardsItemEntity::PlayBackCardAni() {
  if (_animator != nullptr) _animator->Play(_backAnimName, -1, 0);
}

void MenoryCardsItemEntity::OnCardBackEvent() {
  if (!isGaming) return;
  // Open to picks again before the report, since the second card's report starts the next turn.
  if (_collider != nullptr) _collider->SetEnabled(true);
  _isOpen = false;
  if (MenoryCardsManager* manager = MenoryCardsManager::Instance()) manager->RemoveClickCard(this, false);
}

// With up to two seats, seat 2 sits across from seat 1. With more, seats 1 and 2 share the side at
// z = -7, and 3 and 4 the side at z = 7.
engine::Vector3 MenoryCardsItemEntity::SidePoint(int playerIndex, int playercount) {
  if (playercount <= 2) return playerIndex == 2 ? engine::Vector3{-4, 0, 7} : engine::Vector3{4, 0, -7};
  switch (playerIndex) {
    case 2:
      return {-4, 0, -7};
    case 3:
      return {-4, 0, 7};
    case 4:
      return {4, 0, 7};
    default:
      return {4, 0, -7};
  }
}

// Has to name the same seats that SidePoint puts at z = 7; change the two together.
bool MenoryCardsItemEntity::SideTurns(int playerIndex, int playercount) {
  return playercount <= 2 ? playerIndex == 2 : playerIndex == 3 || playerIndex == 4;
}

void MenoryCardsItemEntity::RemoveCard(int playerIndex, int id, int playercount) {
  engine::Transform* t = transform();
  if (_sequence) _sequence->Kill();
  _sequence = engine::Tweens::NewSequence();
  _sequence->AppendCallback([this] {
    if (_animator != nullptr) _animator->SetEnabled(false);
    if (_cardSprite != nullptr) {
      _cardSprite->flipX = false;
      _cardSprite->flipY = false;
      _cardSprite->sortingOrder = flyingOrder;  // above the cards still on the table
      _cardSprite->gameObject()->SetActive(true);
    }
    if (_backSprite != nullptr) _backSprite->gameObject()->SetActive(false);
    if (_face != nullptr) _face->SetLocalScale(engine::Vector3(1));
  });
  _sequence->Append(engine::Tweens::Move(t, {id == 0 ? -1.0f : 1.0f, 0, 0}, flyStepTime));
  _sequence->Join(engine::Tweens::Scale(t, 1.5f, flyStepTime));
  // Inserted at time 0, so the turn runs beside the first move and is done before the card heads
  // for the seat.
  if (SideTurns(playerIndex, playercount)) _sequence->Insert(0, engine::Tweens::Rotate(t, {0, 180, 180}, flyStepTime));
  _sequence->Append(engine::Tweens::Move(t, SidePoint(playerIndex, playercount), flyStepTime));
  _sequence->Join(engine::Tweens::Scale(t, 1.0f, flyStepTime));
  _sequence->AppendCallback([this] {
    // The sequence has done its work, so its handle is dropped before the report, which can start
    // the next turn or end the match. The report also takes the card off the manager's list before
    // HideObj hides it.
    if (_sequence) _sequence->Kill();
    _sequence.reset();
    if (MenoryCardsManager* manager = MenoryCardsManager::Instance()) manager->RemoveClickCard(this, true);
    HideObj();
  });
}

void MenoryCardsItemEntity::HideObj() {
  // Makes a second call harmless, and the flag also stops Tappable() from accepting the card.
  if (_hidden) return;
  _hidden = true;
  if (entityManager() != nullptr && Available()) entityManager()->HideEntity(this);
}

}  // namespace Vorn::Main

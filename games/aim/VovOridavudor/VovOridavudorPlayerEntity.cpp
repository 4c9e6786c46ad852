/*
 * Shows a king and switches its parts between aiming, power, result and rest. OnInit finds the
 * parts once, and OnShow dresses them from the show data, attaches a computer player where one is
 * due and reports the king to the manager. The start and end events only flip isGaming on that
 * computer player. The rest rotation and body scale stored on the way are the state that
 * OnGameEnd, ResetPlayer and SetLook return to or build on.
 */
#include "games/aim/VovOridavudor/VovOridavudorPlayerEntity.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "framework/VornString.h"
#include "games/aim/VovOridavudor/VovOridavudorAI.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorPlayerEntityData.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

namespace {

// Gives null for a missing child, which is why the methods test each part before using it.
engine::GameObject* Child(engine::Transform* root, const char* name) {
  engine::Transform* child = root->Find(name);
  return child != nullptr ? child->gameObject() : nullptr;
}

const engine::Color kLoseTint{0.55f, 0.55f, 0.55f, 1};

void SetSprite(engine::GameObject* object, const std::string& atlas, const char* sprite) {
  if (object == nullptr) return;
  if (auto* renderer = object->GetComponent<engine::SpriteRenderer>())
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, atlas, sprite, false, "Modules");
}
constexpr float kWinScale = 1.25f;

}  // namespace

void VovOridavudorPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  createSoldierPos = transform()->Find("createSoldierPos");
  _objLine = Child(transform(), "line");
  _shadow = Child(transform(), "shadow");
  _power = Child(transform(), "power");
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
  if (_skeletonAnimation != nullptr) {
    _body = _skeletonAnimation->gameObject()->GetComponent<engine::SpriteRenderer>();
    // Kept as the base for SetLook, which would otherwise have to scale an already scaled body.
    _bodyScale = _skeletonAnimation->transform()->localScale();
  }
}

void VovOridavudorPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  // Read at each show, before aiming turns the king; OnGameEnd and ResetPlayer turn it back to
  // this.
  _restRotation = transform()->rotation();
  if (auto* data = dynamic_cast<VovOridavudorPlayerEntityData*>(m_EntityData)) {
    playerIndex = data->playerIndex;
    gameAIType = data->aIType;
    // A computer player that is already set is kept rather than joined by a second one.
    if (gameAIType != GameAIType::NotAI && _ai == nullptr) {
      _ai = ComputerSeat::Attach<VovOridavudorAI>(gameObject());
      _ai->InitAI(gameAIType, playerIndex);
    }
    // Side 1 wears king number 2's skin and side 2 king number 1's, in the theme's variant.
    const std::string skin = VornString::Format(data->playerResPath, playerIndex == 1 ? "2" : "1");
    if (_skeletonAnimation != nullptr) {
      _skeletonAnimation->SetSkin(skin);
      _skeletonAnimation->SetAnimation(0, "idle", true);
    }
    // The stand-in art draws the skin as the body's sprite.
    const std::string atlas = VovOridavudorManager::AtlasName(data->packageID);
    if (_body != nullptr) Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_body, atlas, skin, false, "Modules");
    SetSprite(_shadow, atlas, shadowSprite);
    SetSprite(_power, atlas, powerSprite);
    if (_objLine != nullptr) {
      if (auto* line = _objLine->GetComponent<engine::LineRenderer>()) {
        engine::Color seat = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
        // The line starts in the seat's colour and ends in the same colour at alpha 0.15, so it
        // fades along its length.
        line->SetColors(seat, engine::Color(seat.r, seat.g, seat.b, 0.15f));
      }
    }
  }
  // Clears the size and tint that a win or lose pose of an earlier showing may have left.
  SetLook(1, engine::Color::White());
  if (_power != nullptr) _power->SetActive(false);
  if (manager != nullptr) manager->OnPlayerShow(playerIndex, this);
  ExitAim();
  // The shadow stays flat on the ground when the king turns.
  if (_shadow != nullptr) {
    // Under the king's own parent the shadow no longer inherits the king's turns; the 90 degrees
    // about x lay it on the ground plane.
    _shadow->transform()->SetParent(transform()->parent(), true);
    _shadow->transform()->SetRotation(engine::Quat::Euler(90, 0, 0));
  }
  Subscribe(VovOridavudorManager::Context().events(), &VovOridavudorPlayerEntity::OnGameStart);
  Subscribe(VovOridavudorManager::Context().events(), &VovOridavudorPlayerEntity::OnGameEndEvent);
}

void VovOridavudorPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  // Undoes the move made in OnShow, so the shadow belongs to the king again before the base hides
  // it.
  if (_shadow != nullptr) _shadow->transform()->SetParent(transform(), true);
  Vorn::Entity::OnHide(isShutdown, userData);
}

// A computer player attached in OnShow gets its isGaming from here, not from being attached.
void VovOridavudorPlayerEntity::OnGameStart(const GameStartEventArgs&) {
  if (_ai != nullptr) _ai->isGaming = true;
}

void VovOridavudorPlayerEntity::OnGameEndEvent(const GameEndEventArgs&) {
  if (_ai != nullptr) _ai->isGaming = false;
}

// Stores the pointer and leaves isGaming as it is; from then on the start and end events and
// OnHide act on this computer player.
void VovOridavudorPlayerEntity::AdoptComputer(VovOridavudorAI* ai) { _ai = ai; }

void VovOridavudorPlayerEntity::EnterAim() {
  if (_objLine != nullptr) _objLine->SetActive(true);
}

void VovOridavudorPlayerEntity::ExitAim() {
  if (_objLine != nullptr) _objLine->SetActive(false);
}

bool VovOridavudorPlayerEntity::IsLineShow() const { return _objLine != nullptr && _objLine->activeSelf(); }

// A world position; a template without the marker child starts its volleys at the king itself.
engine::Vector3 VovOridavudorPlayerEntity::SoldierStart() const {
  return createSoldierPos != nullptr ? createSoldierPos->position() : transform()->position();
}

void VovOridavudorPlayerEntity::EnterPower() {
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetAnimation(0, "idle2", true);
  if (_power != nullptr) _power->SetActive(true);
}

void VovOridavudorPlayerEntity::ExitPowter() {
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetAnimation(0, "idle", true);
  if (_power != nullptr) _power->SetActive(false);
}

// Leaves the animation, the look and the power mark alone, so a win or lose pose can stay on
// screen until ResetPlayer clears it.
void VovOridavudorPlayerEntity::OnGameEnd() {
  ExitAim();
  if (_ai != nullptr) _ai->isGaming = false;
  transform()->SetRotation(_restRotation);
}

// The pose loops on track 0 and replaces the one playing there. Names other than "win" and "lose"
// leave size and tint as they were.
void VovOridavudorPlayerEntity::ShowAnimation(const std::string& animationName) {
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetAnimation(0, animationName, true);
  // The stand-in figure shows the pose: the winner larger, the loser greyed.
  if (animationName == "win") SetLook(kWinScale, engine::Color::White());
  if (animationName == "lose") SetLook(1, kLoseTint);
}

void VovOridavudorPlayerEntity::ResetPlayer() {
  transform()->SetRotation(_restRotation);
  ExitAim();
  // Also brings back the "idle" animation, which ends a win or lose pose.
  ExitPowter();
  SetLook(1, engine::Color::White());
}

void VovOridavudorPlayerEntity::SetLook(float scale, const engine::Color& tint) {
  if (_body == nullptr) return;
  _body->color = tint;
  // Computed from the stored scale, so repeated calls don't add up: a body of scale 2 is 2.5 after
  // one "win" and still 2.5 after a second.
  _body->transform()->SetLocalScale(_bodyScale * scale);
}

}  // namespace Vorn::Main

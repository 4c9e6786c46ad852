/*
 * Shows one slapper and links its seat to the manager and, where there is one, a computer player.
 * The manager calls in for slaps, hits, knock-outs and resets, which mostly start animations or
 * switch parts on and off. The hand, the head's shake and the circling stars are not animated that
 * way: PlaceHand works them out each frame from the playing tracks. It starts from rest positions
 * saved in OnInit, so offsets never add up.
 */
#include "games/aim/SlapTheFace/SlapTheFacePlayerEntity.h"

#include <cmath>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "games/aim/SlapTheFace/SlapTheFaceAI.h"
#include "games/aim/SlapTheFace/SlapTheFaceManager.h"
#include "games/aim/SlapTheFace/SlapTheFacePlayerEntityData.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

namespace {

constexpr int kIdleTrack = 0;
constexpr int kSlapTrack = 1;  // the body's slap, over its idle
constexpr int kHitTrack = 2;   // the head's flinch, over its idle
// Between the two bodies: the aim line starts and ends this far from either centre.
constexpr float kAimLineGap = 0.75f;
// The hand stops this far short of the target's centre, on its cheek.
constexpr float kHandShort = 0.45f;

// 0 at rest, 1 with the hand at the target: out during "slap", back during "slap2".
float Reach(const engine::TrackEntryPtr& entry) {
  // The duration test also prevents a division by zero.
  if (entry == nullptr || entry->animationDuration() <= 0) return 0;
  float t = std::min(1.0f, entry->AnimationTime() / entry->animationDuration());
  // Squaring makes the hand start slowly and land fast: halfway through "slap" it has covered a
  // quarter of the way. The return is linear, and any other animation, such as the queued idle,
  // leaves the hand at rest.
  if (entry->animationName() == "slap") return t * t;
  if (entry->animationName() == "slap2") return 1 - t;
  return 0;
}

}  // namespace

void SlapTheFacePlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  auto figures = gameObject()->GetComponentsInChildren<engine::SkeletonAnimator>(true);
  // The template's order matters: the first figure found is the body and the second the head.
  if (!figures.empty()) _bodySkeletonAnimation = figures[0];
  if (figures.size() > 1) _headSkeletonAnimation = figures[1];
  if (engine::Transform* stars = transform()->Find(starsName)) _objEffect = stars->gameObject();
  _hand = transform()->Find(handName);
  if (_hand != nullptr) _handRest = _hand->localPosition();
  if (_headSkeletonAnimation != nullptr) _headRest = _headSkeletonAnimation->transform()->localPosition();
  if (engine::Transform* line = transform()->Find(aimLineName))
    _aimLine = line->gameObject()->GetComponent<engine::LineRenderer>();
}

// The seat number and aiType have to be set before OnPlayerLoaded, which registers them, and
// before ResetPlayer, which builds skin names from the number. Any computer player is attached
// before the reset so that the reset covers it too.
void SlapTheFacePlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<SlapTheFacePlayerEntityData*>(m_EntityData);
  SlapTheFaceManager* manager = SlapTheFaceManager::Instance();
  if (data == nullptr || manager == nullptr) return;
  _beginTargetPosition = data->beginTargetPosition;
  playerIndex = data->playerIndex;
  aiType = static_cast<GameAIType>(data->aiType);
  manager->OnPlayerLoaded(playerIndex, this);
  // Every computer level plays, Extra with Hard's table (no menu offers Extra here, the command
  // line does).
  if (data->aiType >= 1 && data->aiType <= 4) AttachComputer(aiType);
  if (_aimLine != nullptr) {
    engine::Color seat = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
    seat.a = 0.55f;
    _aimLine->SetColors(seat, seat);
  }
  ResetPlayer();
  Subscribe(SlapTheFaceManager::Context().events(), &SlapTheFacePlayerEntity::OnGameStart);
  Subscribe(SlapTheFaceManager::Context().events(), &SlapTheFacePlayerEntity::OnGameEnd);
}

void SlapTheFacePlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

// Also used by StandIn on a person's seat: aiType stays untouched, so the manager goes on treating
// the seat as a person's.
SlapTheFaceAI* SlapTheFacePlayerEntity::AttachComputer(GameAIType level) {
  _ai = ComputerSeat::Attach<SlapTheFaceAI>(gameObject());
  _ai->OnInit(level, this);
  // OnInit has just cleared this flag, so a computer attached during a running match would
  // otherwise stay idle.
  _ai->isGaming = isGaming;
  return _ai;
}

void SlapTheFacePlayerEntity::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }
void SlapTheFacePlayerEntity::OnGameEnd(const GameEndEventArgs&) { SetGamingState(false); }

void SlapTheFacePlayerEntity::SetGamingState(bool gamingState) {
  isGaming = gamingState;
  if (_ai != nullptr) _ai->isGaming = gamingState;
}

void SlapTheFacePlayerEntity::SetLookAt(engine::Vector3 position) {
  _lookAtPosition = position;
  transform()->LookAt(position);
  if (_aimLine != nullptr) {
    engine::Vector3 d = position - transform()->position();
    // Height is ignored; only the distance across the table counts.
    float distance = std::sqrt(d.x * d.x + d.z * d.z);
    // At a distance of 5 the line runs from 0.75 to 4.25. Closer than 1.5 the maximum shrinks it
    // to a point rather than letting it run backwards.
    _aimLine->SetPositions({{0, 0, kAimLineGap}, {0, 0, std::max(kAimLineGap, distance - kAimLineGap)}});
  }
  PlaceHand();
}

// Seat 2 at swelling 3 gives "wangzi2-3"; the body's skin is the same name without the last part.
std::string SlapTheFacePlayerEntity::HeadSkin(int swelling) const {
  return "wangzi" + std::to_string(playerIndex) + "-" + std::to_string(swelling);
}

// Starting "slap" replaces whatever the track was playing, and the other two queue behind it.
// Reach knows the stages by these names, so renaming one here would stop the hand.
void SlapTheFacePlayerEntity::DoAttack() {
  if (_bodySkeletonAnimation == nullptr) return;
  _bodySkeletonAnimation->SetAnimation(kSlapTrack, "slap", false);
  _bodySkeletonAnimation->AddAnimation(kSlapTrack, "slap2", false, 0);
  _bodySkeletonAnimation->AddAnimation(kSlapTrack, "idle", true, 0);
}

void SlapTheFacePlayerEntity::BeAttacked(const SlapTheFaceStateData& stateData) {
  using S = SlapTheFacePlayerStateType;
  S state = stateData.playerStateType;
  // NearFainting and Dead share the last skin, 4; the stars tell them apart.
  int swelling = state == S::Healthy ? 1 : state == S::SlightlySwollen ? 2 : state == S::VerySwollen ? 3 : 4;
  if (_headSkeletonAnimation != nullptr) _headSkeletonAnimation->SetSkin(HeadSkin(swelling));
  if (_objEffect != nullptr && state == S::NearFainting) _objEffect->SetActive(true);
  if (_objEffect != nullptr && state == S::Dead) _objEffect->SetActive(false);
  // Besides playing on the head, this track entry is what PlaceHand times the shake by.
  if (_headSkeletonAnimation != nullptr) _headSkeletonAnimation->SetAnimation(kHitTrack, "slap", false);
}

void SlapTheFacePlayerEntity::OnKnockedOut() {
  if (_ai != nullptr) _ai->SetEnabled(false);
  if (_aimLine != nullptr) _aimLine->SetEnabled(false);
  // A figure without a "die" animation simply keeps what it is playing.
  for (engine::SkeletonAnimator* figure : {_bodySkeletonAnimation, _headSkeletonAnimation})
    if (figure != nullptr && figure->HasAnimation("die")) figure->SetAnimation(kIdleTrack, "die", false);
}

// Undoes OnKnockedOut and gets the slapper ready for a match, both when first shown and at a
// restart. It stays out of play until the next start event.
void SlapTheFacePlayerEntity::ResetPlayer() {
  if (_ai != nullptr) _ai->SetEnabled(true);
  SetGamingState(false);
  if (_objEffect != nullptr) _objEffect->SetActive(false);
  if (_aimLine != nullptr) _aimLine->SetEnabled(true);
  SetLookAt(_beginTargetPosition);
  if (_bodySkeletonAnimation != nullptr) {
    _bodySkeletonAnimation->SetSkin("wangzi" + std::to_string(playerIndex));
    // Clearing comes before the idle starts, or it would wipe the idle as well; it removes a slap
    // or "die" left from the last match.
    _bodySkeletonAnimation->ClearTracks();
    _bodySkeletonAnimation->SetAnimation(kIdleTrack, "idle", true);
  }
  if (_headSkeletonAnimation != nullptr) {
    _headSkeletonAnimation->SetSkin(HeadSkin(1));
    _headSkeletonAnimation->ClearTracks();
    _headSkeletonAnimation->SetAnimation(kIdleTrack, "idle", true);
  }
  // The manager reports these counts for the winner, so they must cover one match only.
  criticalStrikeCount = 0;
  unCriticalStrikeCount = 0;
  attackCount = 0;
  PlaceHand();
}

bool SlapTheFacePlayerEntity::starsShown() const { return _objEffect != nullptr && _objEffect->activeSelf(); }

void SlapTheFacePlayerEntity::PlaceHand() {
  // Faces and stars stay upright for the player of the seat (those at the top edge look down the
  // table), whichever way the slapper turns.
  float upright = transform()->position().z > 0 ? 180.0f : 0.0f;
  if (_headSkeletonAnimation != nullptr) {
    engine::Vector3 head = _headRest;
    if (engine::TrackEntryPtr hit = _headSkeletonAnimation->GetCurrent(kHitTrack);
        hit != nullptr && hit->animationDuration() > 0) {
      float t = std::min(1.0f, hit->AnimationTime() / hit->animationDuration());
      // The shake swings a little over six times across the hit and fades out, reaching exactly 0
      // at t = 1, so a finished entry leaves the head at rest.
      head.x += 0.08f * std::sin(t * 40.0f) * (1 - t);
    }
    _headSkeletonAnimation->transform()->SetLocalPosition(head);
    // The rotation is set in world space after any turn of the slapper, which would otherwise
    // carry the face round with it.
    _headSkeletonAnimation->transform()->SetRotation(engine::Quat::Euler(90, upright, 0));
  }
  if (_objEffect != nullptr) {
    // The stars make one full turn every 3 seconds.
    float spin = std::fmod(engine::Time::time() * 120.0f, 360.0f);  // the stars circle the head
    _objEffect->transform()->SetRotation(engine::Quat::Euler(90, upright + spin, 0));
  }
  if (_hand == nullptr) return;
  engine::Vector3 d = _lookAtPosition - transform()->position();
  float distance = std::sqrt(d.x * d.x + d.z * d.z);
  // The maximum keeps a very near target from pulling the hand back behind its rest.
  engine::Vector3 cheek{0, _handRest.y, std::max(_handRest.z, distance - kHandShort)};
  float reach = _bodySkeletonAnimation != nullptr ? Reach(_bodySkeletonAnimation->GetCurrent(kSlapTrack)) : 0;
  // Blends from rest to cheek: with rest at 0.5, a target 2.95 away puts the cheek at 2.5, and a
  // reach of 0.25 puts the hand at 1.0.
  _hand->SetLocalPosition(_handRest + (cheek - _handRest) * reach);
}

void SlapTheFacePlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  PlaceHand();
}

}  // namespace Vorn::Main

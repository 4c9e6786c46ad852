/*
 * Runs a match over one record per seat: Update swings the pointers, and a tap goes through
 * OnPlayerTouchDown to PlayerAttack, which turns the pointer's place into damage on the attacker's
 * current target. The hit then drives the target's state, the HUD, the sound and the effect, and a
 * knock-out shortens the survivor list, re-aims the attacker and may end the match. InitGame sizes
 * the records before CreatePlayer fills them; a restart goes through CreatePlayer again and reuses
 * the slappers. Slappers register themselves once shown, so lookups of them are checked for null.
 */
#include "games/aim/SlapTheFace/SlapTheFaceManager.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "games/aim/SlapTheFace/SlapTheFacePlayerEntity.h"
#include "games/aim/SlapTheFace/SlapTheFacePlayerEntityData.h"
#include "games/aim/SlapTheFace/SlapTheFaceView.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/kit/MatchSeats.h"
#include "shell/SoundID.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::SlapTheFaceView);

// Progress ids this game reports.
constexpr int kAchievementAllCritical = 19;
constexpr int kAchievementSlaps = 20;
constexpr int kCriticalTasks[] = {49, 50, 51};
constexpr int kNoCriticalTasks[] = {52, 53, 54};

// Slaps are spaced on float game time; a tenth of a millisecond of slack keeps a tap exactly one
// interval after the last one from falling a rounding error short.
constexpr float kTimeSlack = 1e-4f;

// The lookups below return references, so their empty answers have to be objects that outlive the
// call.
const SlapTheFacrPointData kNoRange{};
const SlapTheFaceStateData kNoState{};

}  // namespace

void SlapTheFaceManager::InitGame(const std::any& userData) {
  GamingManager<SlapTheFaceManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  context().OpenUIForm(kViewFormId, cacheGamingData);
  // The ring has four places: an opponent count beyond them gets no seat, and every person has one.
  _playerCount = std::clamp(GameCommonUtils::GetPlayerAndAICount(cacheGamingData->playerCountType),
                            GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType),
                            static_cast<int>(_playerPosList.size()));
  // The records must exist before CreatePlayer runs: ResetSeat silently skips a seat that FindData
  // cannot find.
  _slapTheFaceGamingPlayerDatas.assign(static_cast<size_t>(_playerCount), {});
  CreatePlayer(*cacheGamingData);
}

// Finds whom a seat faces by walking the ring 1, 3, 2, 4. With three seats, 1 faces 3, 3 faces 2,
// and 2 passes over the unused 4 to face 1. When nobody qualifies the answer is 1, which may be
// the seat itself or a knocked-out one, so callers have to check it.
int SlapTheFaceManager::GetTargetPlayerIndex(int playerIndex, bool checkSurvival) const {
  const int n = static_cast<int>(_playerPosList.size());
  auto own = std::find(_playerPosList.begin(), _playerPosList.end(), playerIndex);
  // From the place after the seat round to the place before it; a seat not on the ring walks it all.
  int start = own == _playerPosList.end() ? 0 : static_cast<int>(own - _playerPosList.begin()) + 1;
  int steps = own == _playerPosList.end() ? n : n - 1;
  for (int k = 0; k < steps; ++k) {
    int seat = _playerPosList[static_cast<size_t>((start + k) % n)];
    // Seats in play are numbered from 1 to _playerCount, so a higher number is an empty place.
    if (seat > _playerCount) continue;
    if (checkSurvival &&
        std::find(_survivalPlayerList.begin(), _survivalPlayerList.end(), seat) == _survivalPlayerList.end())
      continue;
    return seat;
  }
  return 1;
}

// Puts a seat's record back to the start of a match. The target is sought without the survival
// check because CreatePlayer is still filling the survivor list: seat 1 would find only itself
// there.
void SlapTheFaceManager::ResetSeat(int seat) {
  SlapTheFaceGamingPlayerData* data = FindData(seat);
  if (data == nullptr) return;
  // The record starts as Healthy with the first row's speed, so the first row of the state list
  // has to be the healthy one.
  float speed0 = _tuning.slapTheFaceStateDatas.front().pointSpeed;
  *data = SlapTheFaceGamingPlayerData{_maxHP, SlapTheFacePlayerStateType::Healthy, seat, 0, speed0,
                                      speed0, GetTargetPlayerIndex(seat, false)};
}

// Serves both the first start and a restart. Slappers that already exist are reset in place and do
// not register again, which is why only the knock-outs of _survival are cleared here and its seats
// are kept.
void SlapTheFaceManager::CreatePlayer(const GamingData& gamingData) {
  _survivalPlayerList.clear();
  _survival.ClearOut();
  for (const Seat& seat : MatchSeats(gamingData, _playerCount)) {
    const int s = seat.index;
    _survivalPlayerList.push_back(s);
    ResetSeat(s);
    if (SlapTheFacePlayerEntity* slapper = GetPlayer(s)) {
      slapper->ResetPlayer();
      continue;
    }
    auto data = std::make_shared<SlapTheFacePlayerEntityData>();
    data->playerIndex = s;
    data->aiType = static_cast<int>(seat.aiType);
    data->SetPosition(_tuning.seats.Position(s));
    data->SetRotation(_tuning.seats.Rotation(s));
    // The slapper keeps this position and turns back to it at each reset, whomever it faced last.
    data->beginTargetPosition = _tuning.seats.Position(GetTargetPlayerIndex(s, false));
    MatchEntities::Show<SlapTheFacePlayerEntity>(slapTheFacePlayerPath, data);
  }
}

// Called by the slapper from OnShow, with its aiType already set, since that value is registered
// for the ranking.
void SlapTheFaceManager::OnPlayerLoaded(int playerIndx, SlapTheFacePlayerEntity* entity) {
  _playerEntityDic.Register(playerIndx, entity);
  _survival.Register(playerIndx, playerIndx, entity->aiType);
}

// Seats count from 1 and the records from 0: with four seats, seat 4 is record 3, while 0 and 5
// give nullptr. The pointer holds until InitGame assigns the records anew.
SlapTheFaceGamingPlayerData* SlapTheFaceManager::FindData(int playerIndex) {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_slapTheFaceGamingPlayerDatas.size())) return nullptr;
  return &_slapTheFaceGamingPlayerDatas[static_cast<size_t>(playerIndex - 1)];
}

const SlapTheFaceGamingPlayerData* SlapTheFaceManager::GetSlapTheFaceGamingPlayerData(int playerIndex) const {
  return const_cast<SlapTheFaceManager*>(this)->FindData(playerIndex);
}

void SlapTheFaceManager::Update() {
  if (!isGaming) return;
  float dt = engine::Time::deltaTime();
  // Every seat's pointer swings, the knocked-out ones' too; a new speed applies at the next end.
  for (SlapTheFaceGamingPlayerData& seat : _slapTheFaceGamingPlayerDatas) {
    seat.point += seat.tempMoveSpeed * dt;
    // Clamping to the end drops the overshoot, so a long frame cannot leave the pointer outside
    // the bar. From 0.98 at speed 1.5, a frame of 0.02 s reaches 1.01, which becomes 1 with the
    // speed turned to -1.5.
    if (seat.point >= 1) {
      seat.point = 1;
      seat.tempMoveSpeed = -seat.pointSpeed;
    } else if (seat.point <= -1) {
      seat.point = -1;
      seat.tempMoveSpeed = seat.pointSpeed;
    }
  }
}

void SlapTheFaceManager::OnPlayerTouchDown(int playerIndex) {
  // Taps of the countdown reach PlayerAttack too: they start the seat's spacing.
  SlapTheFacePlayerEntity* slapper = GetPlayer(playerIndex);
  if (slapper == nullptr) return;
  if (std::find(_survivalPlayerList.begin(), _survivalPlayerList.end(), playerIndex) == _survivalPlayerList.end())
    return;  // a knocked-out seat slaps no more
  // Only a person's tap in a running match goes on to the base class; a computer's tap skips that
  // and still slaps below.
  if (isGaming && slapper->aiType == GameAIType::NotAI) BaseGamingManager::OnPlayerTouchDown(playerIndex);
  PlayerAttack(playerIndex);
}

// The first range in list order that holds the pointer wins, so the order settles any overlap. An
// unknown seat or a pointer in no range gets the first range, and kNoRange comes back only when
// the list is empty.
const SlapTheFacrPointData& SlapTheFaceManager::GetPlayerAttackDamage(int playerIndex) const {
  const std::vector<SlapTheFacrPointData>& ranges = _tuning.slapPointDatas;
  if (ranges.empty()) return kNoRange;
  if (const SlapTheFaceGamingPlayerData* seat = GetSlapTheFaceGamingPlayerData(playerIndex)) {
    for (const SlapTheFacrPointData& range : ranges) {
      if (range.Holds(seat->point)) return range;
    }
  }
  return ranges.front();
}

// Searches in the same order as GetPlayerAttackDamage, so the kind a computer player waits for is
// the kind its slap deals whenever a range holds the pointer.
SlapTheFaceAttackType SlapTheFaceManager::GetPlayerAttackType(int playerIndex) const {
  if (const SlapTheFaceGamingPlayerData* seat = GetSlapTheFaceGamingPlayerData(playerIndex)) {
    for (const SlapTheFacrPointData& range : _tuning.slapPointDatas) {
      if (range.Holds(seat->point)) return range.attackType;
    }
  }
  return SlapTheFaceAttackType::Green;
}

float SlapTheFaceManager::GetPlayerPoint(int playerIndex) const {
  const SlapTheFaceGamingPlayerData* seat = GetSlapTheFaceGamingPlayerData(playerIndex);
  return seat != nullptr ? seat->point : 0;
}

SlapTheFacePlayerStateType SlapTheFaceManager::GetPlayerState(int playerIndex) const {
  const SlapTheFaceGamingPlayerData* seat = GetSlapTheFaceGamingPlayerData(playerIndex);
  return seat != nullptr ? seat->playerState : SlapTheFacePlayerStateType::Healthy;
}

// The first row that holds the hit points wins, and the first row also answers for hit points no
// row covers.
const SlapTheFaceStateData& SlapTheFaceManager::GetStateData(int hp) const {
  const std::vector<SlapTheFaceStateData>& states = _tuning.slapTheFaceStateDatas;
  if (states.empty()) return kNoState;
  for (const SlapTheFaceStateData& state : states) {
    if (state.Holds(hp)) return state;
  }
  return states.front();
}

// Gives nullptr while the form is not open, as after GameEnd has closed it, so callers test the
// result.
SlapTheFaceView* SlapTheFaceManager::View() const {
  return dynamic_cast<SlapTheFaceView*>(context().GetUIForm(kViewFormId));
}

// Carries out one whole slap, from the spacing check to the end of the match. It does not check
// that the attacker is still in play; OnPlayerTouchDown does that before calling.
void SlapTheFaceManager::PlayerAttack(int playerIndex) {
  float now = Now();
  auto spacing = _playerAttackTime.find(playerIndex);
  if (spacing != _playerAttackTime.end() && spacing->second > now + kTimeSlack) return;
  // The next slap time is set before the isGaming test, so countdown taps count too. A slap at
  // 10.0 blocks one at 10.3 but not one at 10.5, and a blocked tap does not push the time further.
  _playerAttackTime[playerIndex] = now + _attackInterval;
  SlapTheFaceGamingPlayerData* attacker = FindData(playerIndex);
  if (!isGaming || attacker == nullptr) return;
  int target = attacker->targetPlayerIndex;
  SlapTheFaceGamingPlayerData* hit = FindData(target);
  // A seat alone on the ring has nobody to slap.
  if (hit == nullptr || target == playerIndex) return;

  SlapTheFacePlayerEntity* slapper = GetPlayer(playerIndex);
  if (slapper != nullptr) slapper->DoAttack();
  // Both the damage and the kind come from this one lookup, so the counters, sound and effect
  // agree with the hit points taken.
  const SlapTheFacrPointData& range = GetPlayerAttackDamage(playerIndex);
  if (slapper != nullptr) {
    if (range.attackType == SlapTheFaceAttackType::Green) {
      slapper->criticalStrikeCount += 1;
    } else {
      slapper->unCriticalStrikeCount += 1;
    }
    slapper->attackCount += 1;
  }

  hit->hp -= range.damage;
  bool knockedOut = hit->hp <= 0;
  if (knockedOut) {
    // Hit points stop at 0, so 3 left and a damage of 8 give 0, not -5, to the HUD bar, the state
    // lookup and the trace.
    hit->hp = 0;
    _survival.SetOut(target, now);
  }
  SlapTheFaceView* view = View();
  // Without the casts integer division would show an empty bar for anything below full.
  if (view != nullptr) view->SetHPProgress(target, static_cast<float>(hit->hp) / static_cast<float>(_maxHP));
  const SlapTheFaceStateData& state = GetStateData(hit->hp);
  hit->playerState = state.playerStateType;
  hit->pointSpeed = state.pointSpeed;
  SlapTheFacePlayerEntity* targetSlapper = GetPlayer(target);
  if (targetSlapper != nullptr) targetSlapper->BeAttacked(state);

  // The kind is also an index: Yellow is 2 and takes the third effect name and the sound two after
  // Slap1. The enum, effectNames and the four sound ids therefore have to keep the same order.
  int kind = static_cast<int>(range.attackType);
  if (engine::Trace::enabled()) {
    engine::Trace::Emit("slap", {{"seat", playerIndex},
                                 {"target", target},
                                 {"kind", kSlapTheFaceAttackTypeNames[kind]},
                                 {"hp", hit->hp},
                                 {"state", kSlapTheFacePlayerStateNames[static_cast<int>(hit->playerState)]}});
  }
  context().PlaySound(static_cast<int>(SoundID::Slap1) + kind);
  EntityExtension::ShowDelayEffect(context().entities(), effectNames[kind], _tuning.seats.Position(target),
                                   engine::Quat::Identity(), {_effectSize, _effectSize, _effectSize}, _effectDelay,
                                   false);
  if (view != nullptr) view->PlayerAttack(playerIndex);

  if (knockedOut) {
    // The target leaves the list before the event and the re-aiming, so both work with the seats
    // still in play.
    _survivalPlayerList.erase(std::remove(_survivalPlayerList.begin(), _survivalPlayerList.end(), target),
                              _survivalPlayerList.end());
    context().Fire(this, GamePlayerDeathEventArgs::Create(target));
    if (targetSlapper != nullptr) targetSlapper->OnKnockedOut();
    // Only the attacker needs a new target, because on the ring just one living seat faces each
    // other living seat. If 1 knocks out 3 of four, 1 turns to 2 while 2 and 4 keep theirs.
    SetPlayerLookAt(playerIndex);
  }
  if (_survivalPlayerList.size() != 1) return;
  SurvivalRanking::Scoring scoring = SurvivalScoring(0, _playerCount);
  scoring.teams = false;  // every slapper plays for itself
  // The seat that made the last knock-out is the one left, so it is passed as the winner.
  EndMatch(_survival.Results(scoring), playerIndex);
}

// Turns a seat to its next living neighbour. If 2 is the last one standing, the search falls back
// to 1, which is not among the survivors, so nothing changes.
void SlapTheFaceManager::SetPlayerLookAt(int playerIndex) {
  SlapTheFaceGamingPlayerData* seat = FindData(playerIndex);
  if (seat == nullptr) return;
  int target = GetTargetPlayerIndex(playerIndex, true);
  // The last seat standing has nobody left to face and keeps facing the one it knocked out.
  if (target == playerIndex ||
      std::find(_survivalPlayerList.begin(), _survivalPlayerList.end(), target) == _survivalPlayerList.end())
    return;
  // This field decides who takes the next slap; turning the slapper below only shows it.
  seat->targetPlayerIndex = target;
  if (SlapTheFacePlayerEntity* slapper = GetPlayer(playerIndex))
    slapper->SetLookAt(_tuning.seats.Position(seat->targetPlayerIndex));
}

void SlapTheFaceManager::GameEnd(int winTeamIndex) {
  // Stored before the base class runs, because HumanWinner reads it. Each seat plays for itself,
  // so the number serves as a seat index.
  _winPlayerIndex = winTeamIndex;
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
  BaseGamingManager::GameEnd(winTeamIndex);
}

// Keeps the seat count and records of InitGame. GameEnd closed the HUD form, so it is opened again
// here.
void SlapTheFaceManager::GameRestart() {
  if (cacheGamingData != nullptr) {
    CreatePlayer(*cacheGamingData);  // every seat back to its start, the slappers reset
    FireControllerRelayout();
    context().OpenUIForm(kViewFormId, cacheGamingData);
  }
  // The spacing of each seat's slaps (_playerAttackTime) is kept: game time only grows.
  BaseGamingManager::GameRestart();
}

void SlapTheFaceManager::ExitGame() {
  BaseGamingManager::ExitGame();
  // GameEnd may have closed the form already, hence the test.
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
  _playerEntityDic.HideAll();
  _survival.ClearSeats();
  _survival.ClearOut();
}

SlapTheFacePlayerEntity* SlapTheFaceManager::HumanWinner() const {
  SlapTheFacePlayerEntity* winner = GetPlayer(_winPlayerIndex);
  return winner != nullptr && winner->aiType == GameAIType::NotAI ? winner : nullptr;
}

void SlapTheFaceManager::AddUpdateAchievementData() {
  // Only a person's win counts on the player's progress.
  SlapTheFacePlayerEntity* winner = HumanWinner();
  if (winner == nullptr) return;
  // A winner has landed at least the final slap, so no uncritical ones means that every slap was
  // critical.
  if (winner->unCriticalStrikeCount == 0) AddAchievenmentData(kAchievementAllCritical, 1);
  AddAchievenmentData(kAchievementSlaps, 1, winner->attackCount);
}

void SlapTheFaceManager::AddUpdateDailyTaskData() {
  SlapTheFacePlayerEntity* winner = HumanWinner();
  if (winner == nullptr) return;
  for (int task : kCriticalTasks) AddDailyTaskData(task, 1, winner->criticalStrikeCount);
  // These tasks advance only when the win came without a single critical slap.
  if (winner->criticalStrikeCount == 0) {
    for (int task : kNoCriticalTasks) AddDailyTaskData(task, 1);
  }
}

}  // namespace Vorn::Main

/*
 * Runs a turn-based property match on a ring of squares. RoundPlay tests for the end, picks the
 * next seat and decides its roll; DiceClicked reveals the roll, MovePlayer walks the token and
 * CheckReward applies the square, after which a direct call, a timer or a callback leads back to
 * RoundPlay. _currentPlayer, _dicePoints and _isSelecteDicePoint carry the turn from step to step.
 * Callbacks of walks, dialogs and ads go through Guarded or test _matchSerial themselves, so an
 * answer from an earlier match does nothing.
 */
#include "games/table/Realty/RealtyManager.h"

#include <algorithm>
#include <climits>
#include <map>

#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "games/table/Realty/RealtyAI.h"
#include "games/table/Realty/RealtyDiceSelectViewData.h"
#include "games/table/Realty/RealtyFlyItemEventArgs.h"
#include "games/table/Realty/RealtyMapPlotItem.h"
#include "games/table/Realty/RealtyPlayerEntity.h"
#include "games/table/Realty/RealtyPlayerEntityData.h"
#include "games/table/Realty/RealtyPlotBuyViewData.h"
#include "games/table/Realty/RealtyRewardTipsViewData.h"
#include "games/table/Realty/RealtyShowPropsEventArgs.h"
#include "games/table/Realty/RealtySprite.h"
#include "match/GameCommonUtils.h"
#include "match/GameTrunViewData.h"
#include "match/MatchFormId.h"
#include "match/events/GamePauseEventArgs.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewForm = static_cast<int>(UIFormId::RealtyView);
constexpr int kDiceSelectForm = static_cast<int>(UIFormId::RealtyDiceSelectView);
constexpr int kTipsForm = static_cast<int>(UIFormId::RealtyRewardTipsView);
constexpr int kPlotBuyForm = static_cast<int>(UIFormId::RealtyPlotBuyView);

// Achievements and daily tasks this game reports.
constexpr int kAchievementToll = 38;
constexpr int kAchievementAllPlots = 39;
constexpr int kTasksBestTolls[] = {91, 92, 93};
constexpr int kTasksBestFare[] = {94, 95, 96};

// Ad reports that end an ad without a reward: failed, cancelled, load failed, error, invalid,
// skipped, closed.
bool EndsAd(int status) {
  switch (status) {
    case 2:
    case 4:
    case 6:
    case 7:
    case 13:
    case 14:
    case 15:
      return true;
    // A report outside this list does not settle the ad; PlayRewardVideo goes on waiting for a
    // later one.
    default:
      return false;
  }
}

void Fly(void* sender, int from, int to, RealtyFlyItemType type, int amount) {
  RealtyManager::Context().Fire(sender, RealtyFlyItemEventArgs::Create(from, to, type, amount));
}

// A rule that took effect, for the trace: what, the seat and a value (price, toll, prop, event).
void Report(const char* what, int seat, int value) {
  if (engine::Trace::enabled()) engine::Trace::Emit("realty", {{"what", what}, {"seat", seat}, {"value", value}});
}

}  // namespace

// ---- the match ----

void RealtyManager::InitGame(const std::any& userData) {
  GamingManager<RealtyManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  HideFlyers();
  HideDice();
  context().OpenUIForm(kViewForm, cacheGamingData);
  CreatePlayer(*cacheGamingData);
}

// The added computer seat is written back into cacheGamingData, because CreatePlayer and the turn
// form in RoundPlay work from the same data. One human and no computer gives 2 - 1 = 1 added seat
// and a count of 2. Without match data the last known count is returned.
int RealtyManager::GetPlayerCount() {
  if (cacheGamingData == nullptr) return _playerCount;
  int humans = GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType);
  if (humans + cacheGamingData->gameAINum < 2) {
    // One seat cannot take turns; the match gets a computer opponent.
    engine::Log::Warning("Realty needs two seats: one computer seat at the match difficulty is added.");
    cacheGamingData->gameAINum = 2 - humans;
  }
  _playerCount = humans + cacheGamingData->gameAINum;
  return _playerCount;
}

// The computer seats need a real level, so missing data and NotAI both become Medium.
// GetPlayerInitialScore reads the raw setting instead, and there NotAI leads to the default of
// 2000.
GameAIType RealtyManager::ComputerLevel() const {
  GameAIType level = cacheGamingData != nullptr ? cacheGamingData->gameAIType : GameAIType::Medium;
  return level == GameAIType::NotAI ? GameAIType::Medium : level;
}

int RealtyManager::GetPlayerInitialScore() const {
  switch (cacheGamingData != nullptr ? cacheGamingData->gameAIType : GameAIType::NotAI) {
    case GameAIType::Easy:
      return _tuning.easyInitialScore;
    case GameAIType::Medium:
      return _tuning.mediumInitialScore;
    case GameAIType::Hard:
      return _tuning.hardInitialScore;
    default:
      return 2000;
  }
}

// A seat that already has a token keeps it and is only given its level and reset; the other seats
// get a new entity on their start square. Seat s starts on entry s - 1 of _playerInitItems, so
// seats beyond that list are left out.
void RealtyManager::CreatePlayer(const GamingData& gamingData) {
  const MatchSeats seats = MatchSeats(gamingData).Level(ComputerLevel());
  _playerCount = seats.size();
  for (const Seat& seat : seats) {
    const int s = seat.index;
    if (s > static_cast<int>(_playerInitItems.size())) break;
    const GameAIType aiType = seat.aiType;
    if (RealtyPlayerEntity* token = _tokens.Get(s)) {
      token->SetPlayerGameAIType(aiType);
      token->ResetPlayer();
      continue;
    }
    auto data = std::make_shared<RealtyPlayerEntityData>();
    data->playerIndex = s;
    data->aiType = aiType;
    data->plotItem = _playerInitItems[static_cast<size_t>(s - 1)];
    data->SetPosition(data->plotItem->PlayerPosition());
    data->score = GetPlayerInitialScore();
    _tokenData.push_back(data);
    MatchEntities::Show<RealtyPlayerEntity>(_playerEntityPath, data);
  }
}

// The token goes into two registries. _playerEntityDic holds the seats that take part in the
// rules, and _tokens also remembers those removed from play, so that GameRestart can bring them
// back.
void RealtyManager::OnPlayerLoaded(int playerIndex, RealtyPlayerEntity* player) {
  _playerEntityDic.Register(playerIndex, player);
  _tokens.Register(playerIndex, player);
}

// The entity is removed only if it is still the one registered for its seat, so hiding an old
// token cannot unregister its successor. _tokens is left alone on purpose: a restart needs the
// entry.
void RealtyManager::PlayerHide(RealtyPlayerEntity* entity) {
  if (entity != nullptr && GetPlayer(entity->PlayerIndex()) == entity) _playerEntityDic.Remove(entity->PlayerIndex());
}

std::vector<RealtyPlayerEntity*> RealtyManager::RegisteredPlayers() const {
  std::vector<RealtyPlayerEntity*> players;
  for (const auto& entry : _playerEntityDic.entries()) players.push_back(entry.second);
  return players;
}

void RealtyManager::SubscribeEvent() {
  BaseGamingManager::SubscribeEvent();
  _subscriptions.Add(context().events(), this, &RealtyManager::OnPauseGameEvent);
}

void RealtyManager::UnsubscribeEvent() {
  BaseGamingManager::UnsubscribeEvent();
  _subscriptions.Clear();
}

// The flag makes the die ignore taps. Walks, timers and coroutines already under way are not
// stopped here.
void RealtyManager::OnPauseGameEvent(const GamePauseEventArgs& e) { _isGamePause = e.isPause; }

void RealtyManager::StartGame() {
  GamingManager<RealtyManager>::StartGame();
  // The number has to change before RoundPlay, so that the callbacks wrapped during the first turn
  // carry the number of this match. SetPlayerRound must also run before it, since the search for
  // the next seat walks that list.
  ++_matchSerial;
  SetPlayerRound();
  CheckPlayersPos();
  HideFlyers();
  RoundPlay();
}

// The list is built once per match and keeps tokens that go out later. FindNextPlayer therefore
// has to skip them, and CheckEnd can still rank them.
void RealtyManager::SetPlayerRound() {
  _playerRoundList.clear();
  std::vector<int> order;
  switch (_playerEntityDic.entries().size()) {
    case 2:
      order = {1, 2};
      break;
    case 3:
      order = {1, 2, 3};
      break;
    case 4:
      order = {1, 4, 2, 3};  // round the table
      break;
    default:
      break;
  }
  for (int seat : order) {
    if (RealtyPlayerEntity* token = GetPlayer(seat)) _playerRoundList.push_back(token);
  }
}

// Wraps a callback with the match number current at the time of wrapping. Starting, ending,
// restarting and leaving a match raise the number, so a late answer is dropped. Instance() is
// compared first, so that _matchSerial is read only while this object is the current manager.
std::function<void()> RealtyManager::Guarded(std::function<void()> fn) {
  return [this, serial = _matchSerial, fn = std::move(fn)] {
    if (Instance() == this && serial == _matchSerial && fn) fn();
  };
}

// ---- a turn ----

void RealtyManager::RoundPlay() {
  if (!isGaming) return;
  // The end is tested before the next seat is picked, so whatever the last square did to the
  // scores counts before anyone else moves.
  if (CheckEnd()) return;
  _currentPlayer = GetNextPlayerEntity(_currentPlayer);
  if (_currentPlayer == nullptr) return;
  int seat = _currentPlayer->PlayerIndex();
  if (RealtyMapPlotItem* square = _currentPlayer->CurrentPlotItem()) square->ShowPlayerIndicator(seat);
  GameTrunViewData turn;
  turn.countType = PlayerCountType::FourPlayer;
  turn.uiType = cacheGamingData->controllerUIType;
  turn.trunPlayerIndex = seat;
  turn.trunPlayerCount =
      GameCommonUtils::GetRealPlayerCount(cacheGamingData->playerCountType) + cacheGamingData->gameAINum;
  context().OpenUIForm(MatchFormId::GameTurnView, turn);
  // The roll is fixed here, before anyone taps; the tap only reveals it. _currentPlayer has to be
  // set already, because a computer's roll depends on its level and on the squares ahead of it.
  // AIPlay or the die-choice dialog may still replace the number.
  _dicePoints = RandomDiceNumber();
  context().Fire(this, RealtyShowPropsEventArgs::Create(seat, true));
  if (_diceAnim != nullptr) _diceAnim->SetActive(true);
  RealtySprite::Skin(_diceSkeletonAnimation, "player" + std::to_string(seat));
  if (engine::Trace::enabled()) {
    engine::Vector2 point = DiceScreenPoint();
    engine::Trace::Emit("realty_die", {{"seat", seat}, {"x", point.x}, {"y", point.y}});
  }
  // This comes last, as AIPlay may reveal the die at once and needs the roll and the shown die in
  // place.
  if (_currentPlayer->IsComputer()) AIPlay();
}

// The first turn of a match goes to seat dicePlayerIndex if it is registered, otherwise to the
// head of the round list. Later turns skip seats in the safe state: in the order 1, 4, 2, 3 with
// seat 4 safe, the turn after seat 1 clears seat 4's state and goes to seat 2.
RealtyPlayerEntity* RealtyManager::GetNextPlayerEntity(RealtyPlayerEntity* currentPlayer) {
  if (currentPlayer == nullptr) {
    if (RealtyPlayerEntity* first = GetPlayer(dicePlayerIndex)) return first;
    return _playerRoundList.empty() ? nullptr : _playerRoundList.front();
  }
  RealtyPlayerEntity* next = currentPlayer;
  // Each pass clears one safe state, so the search ends within a round.
  for (size_t guard = 0; guard <= _playerRoundList.size(); ++guard) {
    next = FindNextPlayer(next->PlayerIndex());
    if (next == nullptr) return nullptr;
    if (!next->IsSafeRound()) return next;
    next->SetPlayerSafeState(false);  // it loses this turn and shows again
  }
  return next;
}

// Looks forward around the list from the given seat for one that is not out. The last step comes
// back to the seat itself, so it follows itself when all the others are out; nullptr means an
// empty list or nobody left. A seat that is not in the list is treated as the first entry.
RealtyPlayerEntity* RealtyManager::FindNextPlayer(int playerIndex) {
  const size_t n = _playerRoundList.size();
  if (n == 0) return nullptr;
  size_t at = 0;
  for (size_t k = 0; k < n; ++k) {
    if (_playerRoundList[k]->PlayerIndex() == playerIndex) at = k;
  }
  for (size_t step = 1; step <= n; ++step) {
    RealtyPlayerEntity* candidate = _playerRoundList[(at + step) % n];
    if (!candidate->IsDeath()) return candidate;
  }
  return nullptr;
}

// A human gets an even roll. For a computer, face k is weighted by the square k steps ahead in its
// walking direction, with the weights of its level. The upper bound of Range is exclusive, so 1
// and 7 give 1 to 6.
int RealtyManager::RandomDiceNumber() {
  if (_currentPlayer == nullptr || !_currentPlayer->IsComputer()) return engine::Random::Range(1, 7);
  const RealtyPlotRandomWeightData& weights = _tuning.WeightOf(_currentPlayer->GetGameAIType());
  std::vector<RealtyMapPlotItem*> ahead = GetPlayerStepPlotItem(6, _currentPlayer->IsReverseDirection());
  std::vector<std::pair<int, int>> faces;
  for (int k = 1; k <= static_cast<int>(ahead.size()); ++k) {
    faces.emplace_back(k, ahead[static_cast<size_t>(k - 1)]->GetPlotItemWeight(weights, _currentPlayer->PlayerIndex()));
  }
  int face = GameCommonUtils::GetIdByWeight(faces);
  // Every face weighing nothing picks none; the roll is then an even one.
  return face >= 1 && face <= 6 ? face : engine::Random::Range(1, 7);
}

// The visible die is itself the state of the turn: RoundPlay shows it and DiceClicked hides it. An
// open die-choice dialog counts as not waiting, so a tap cannot reveal the roll behind it.
bool RealtyManager::IsWaitingForRoll() const {
  return isGaming && _currentPlayer != nullptr && _diceAnim != nullptr && _diceAnim->activeSelf() &&
         !_isSelecteDicePoint;
}

engine::Vector2 RealtyManager::DiceScreenPoint() const {
  engine::Camera* camera = engine::Camera::main();
  // Without a camera or a die the point is -1, -1, which lies off the screen.
  if (camera == nullptr || _diceAnim == nullptr) return {-1, -1};
  engine::Vector3 screen = camera->WorldToScreenPoint(_diceAnim->transform()->position());
  return {screen.x, screen.y};
}

void RealtyManager::Update() { CheckClickDice(); }

// Only the first press of the frame is looked at. It is turned into a ray, and the nearest
// collider has to belong to the object named diceObjectName; anything in front of the die
// therefore takes the tap.
void RealtyManager::CheckClickDice() {
  if (!isGaming || _currentPlayer == nullptr || _currentPlayer->IsComputer() || _isGamePause || _isSelecteDicePoint)
    return;
  const engine::PointerEvent* press = nullptr;
  for (const engine::PointerEvent& e : engine::Input::Get().events()) {
    if (e.phase == engine::PointerPhase::Down) {
      press = &e;
      break;
    }
  }
  engine::Camera* camera = engine::Camera::main();
  if (press == nullptr || camera == nullptr) return;
  engine::RaycastHit hit;
  engine::Ray ray = camera->ScreenPointToRay({press->position.x, press->position.y, 0});
  if (!engine::Physics::Raycast(ray, hit) || hit.collider == nullptr) return;
  if (hit.collider->gameObject()->name() == diceObjectName) OnPlayerTouchDown(_currentPlayer->PlayerIndex());
}

// The tap is checked again here because this is also called without a ray, as RealtyAI::Blind
// does. It counts only for the human seat whose turn it is, while the die is waiting and the match
// is not paused.
void RealtyManager::OnPlayerTouchDown(int playerIndex) {
  if (!IsWaitingForRoll() || _isGamePause || _currentPlayer->IsComputer() ||
      _currentPlayer->PlayerIndex() != playerIndex)
    return;
  BaseGamingManager::OnPlayerTouchDown(playerIndex);
  DiceClicked();
}

// Shows the face for _dicePoints, which counts from 1 while the face lists count from 0: a roll of
// 4 uses entry 3. A missing picture is skipped, and the turn still goes on through the timer.
void RealtyManager::DiceClicked() {
  if (_currentPlayer == nullptr || _dicePoints < 1 || _dicePoints > 6) return;
  int seat = _currentPlayer->PlayerIndex();
  if (RealtyMapPlotItem* square = _currentPlayer->CurrentPlotItem()) square->HidePlayerIndicator();
  // Hiding the die makes IsWaitingForRoll false, so a second tap while the face is shown cannot
  // start another walk.
  if (_diceAnim != nullptr) _diceAnim->SetActive(false);
  size_t face = static_cast<size_t>(_dicePoints - 1);
  if (face < _diceBg.size() && _diceBg[face] != nullptr) _diceBg[face]->color = GetDiceColor(seat);
  if (face < _dicePointItems.size() && _dicePointItems[face] != nullptr) {
    engine::GameObject* shown = _dicePointItems[face];
    shown->SetActive(true);
    shown->transform()->SetLocalScale(engine::Vector3(1));
    engine::SequencePtr pop = engine::Tweens::NewSequence();
    pop->Append(engine::Tweens::Scale(shown->transform(), 0.6f, 0.1f));
    pop->Append(engine::Tweens::Scale(shown->transform(), 1.0f, 0.2f)->SetEase(engine::Ease::OutBack));
    pop->SetLink(shown);
  }
  Invoke("AutoHideDicePoint", faceShowTime, [this] { AutoHideDicePoint(); });
}

void RealtyManager::AutoHideDicePoint() {
  for (engine::GameObject* face : _dicePointItems) {
    if (face != nullptr) face->SetActive(false);
  }
  // The flag is held from the opening of the die-choice dialog until here and is cleared before
  // the walk, so the next turn's die can be tapped again.
  _isSelecteDicePoint = false;
  MovePlayer();
}

// Returns the squares ahead in walking order, without the one the token stands on, wrapping round
// the ring. With 10 squares and the token at index 8, three steps give 9, 0 and 1. In reverse the
// copy is turned round, so index 8 becomes 1 and the steps lead to squares 7, 6 and 5.
std::vector<RealtyMapPlotItem*> RealtyManager::GetPlayerStepPlotItem(int stepNumb, bool isReverse) const {
  std::vector<RealtyMapPlotItem*> passed;
  if (_currentPlayer == nullptr || _mapPlotItems.empty()) return passed;
  std::vector<RealtyMapPlotItem*> ring = _mapPlotItems;
  if (isReverse) std::reverse(ring.begin(), ring.end());
  auto it = std::find(ring.begin(), ring.end(), _currentPlayer->CurrentPlotItem());
  // A token whose square is not on the ring is treated as standing on the first one.
  size_t i = it == ring.end() ? 0 : static_cast<size_t>(it - ring.begin());
  for (int k = 0; k < stepNumb; ++k) passed.push_back(ring[(i + 1 + static_cast<size_t>(k)) % ring.size()]);
  return passed;
}

RealtyMapPlotItem* RealtyManager::GetNextPlotItem(int plotItemId, bool isReverseDirection) const {
  const size_t n = _mapPlotItems.size();
  for (size_t i = 0; i < n; ++i) {
    if (_mapPlotItems[i]->PlotItemId() != plotItemId) continue;
    // Adding n before subtracting keeps the unsigned index from going below zero: going back from
    // 0 with n = 10 gives 9.
    return _mapPlotItems[isReverseDirection ? (i + n - 1) % n : (i + 1) % n];
  }
  return nullptr;
}

// Turns the roll into a walk. The props are withdrawn first, so that none is offered once the
// token moves, and the square's effect waits until the walk reports that it has stopped.
void RealtyManager::MovePlayer() {
  if (_currentPlayer == nullptr) return;
  context().Fire(this, RealtyShowPropsEventArgs::Create(_currentPlayer->PlayerIndex(), false));
  if (!isGaming) return;
  std::vector<RealtyMapPlotItem*> passed = GetPlayerStepPlotItem(_dicePoints, _currentPlayer->IsReverseDirection());
  // With no squares to walk over, the effect of the present square is applied at once, so the turn
  // can still go on.
  if (passed.empty()) {
    CheckReward();
    CheckPlayersPos();
    return;
  }
  // The walk turns at starts, treasure boxes and hospitals, and ends early on a roadblock.
  std::vector<RealtyMapPlotItem*> waypoints;
  // A roll of 5 with a start on the second square gives two waypoints, the second and the fifth
  // square. With a roadblock on the third square the list is the second and the third, and the
  // walk ends there. The last square passed is added whatever its kind, so the list is never empty
  // here.
  for (size_t k = 0; k < passed.size(); ++k) {
    RealtyMapPlotItem* square = passed[k];
    if (square->HasProp(RealtyPropType::Roadblock)) {
      waypoints.push_back(square);
      break;
    }
    RealtyPlotType kind = square->PlotType();
    if (k + 1 == passed.size() || kind == RealtyPlotType::PlayerStartPoint || kind == RealtyPlotType::TreasureBox ||
        kind == RealtyPlotType::Hospital)
      waypoints.push_back(square);
  }
  // Both callbacks are guarded because the walk takes time and the match may be restarted or left
  // before it ends.
  _currentPlayer->DoMove(waypoints, Guarded([this] { OnThroughOrStopStartPoint(); }),
                         Guarded([this] { OnPlayerStop(); }));
}

void RealtyManager::OnThroughOrStopStartPoint() {
  if (_currentPlayer == nullptr) return;
  int seat = _currentPlayer->PlayerIndex();
  Fly(this, seat, seat, RealtyFlyItemType::Score, _tuning.throughOrStopStartPoint);
  _currentPlayer->AddScore(_tuning.throughOrStopStartPoint);
}

void RealtyManager::OnPlayerStop() {
  CheckReward();
  CheckPlayersPos();
}

// Leaves time for the flight on the board form to be seen before the next turn. CancelInvoke in
// GameRestart and ExitGame drops the call if the match is left in the meantime.
void RealtyManager::WaiteFlyCompletedRoundPlay() {
  Invoke("RoundPlay", flyWaitTime, [this] { RoundPlay(); });
}

// Spreads tokens that share a square over its places, so they do not cover each other. Tokens are
// grouped by square, and the layout is asked for by group size: three on one square ask for three
// places and take them in registration order. If fewer places come back, the remaining tokens stay
// where they are. Only positions change, not the square a token belongs to.
void RealtyManager::CheckPlayersPos() {
  std::map<int, std::vector<RealtyPlayerEntity*>> bySquare;
  std::vector<int> order;
  for (RealtyPlayerEntity* token : RegisteredPlayers()) {
    RealtyMapPlotItem* square = token->CurrentPlotItem();
    if (square == nullptr) continue;
    if (bySquare.find(square->PlotItemId()) == bySquare.end()) order.push_back(square->PlotItemId());
    bySquare[square->PlotItemId()].push_back(token);
  }
  for (int id : order) {
    const std::vector<RealtyPlayerEntity*>& group = bySquare[id];
    std::vector<engine::Transform*> slots =
        group.front()->CurrentPlotItem()->GetPlayersPos(static_cast<int>(group.size()));
    for (size_t k = 0; k < group.size() && k < slots.size(); ++k) {
      if (slots[k] != nullptr) group[k]->transform()->SetPosition(slots[k]->position());
    }
  }
}

// A score of 0 is still in play; only one below 0 counts. One human below zero ends the match.
// Computers below zero go out and the match continues if two or more seats remain, otherwise it
// ends too. Returns true when the match has ended, and RoundPlay then starts no turn.
bool RealtyManager::CheckEnd() {
  std::vector<RealtyPlayerEntity*> players = RegisteredPlayers();
  std::vector<RealtyPlayerEntity*> below;
  bool humanBelow = false;
  for (RealtyPlayerEntity* token : players) {
    if (token->Score() >= 0) continue;
    if (!token->IsComputer()) {
      humanBelow = true;
      break;
    }
    below.push_back(token);
  }
  if (!humanBelow) {
    if (below.empty()) return false;
    // With four seats and two computers below zero, 4 - 2 = 2 remain and play goes on. With three
    // seats and two below, one remains and the match ends.
    if (players.size() - below.size() >= 2) {
      for (RealtyPlayerEntity* token : below) {
        Report("out", token->PlayerIndex(), token->Score());
        token->Death();
      }
      return false;
    }
  }
  std::vector<ScoreEntry> entries;
  // The ranking takes the round list rather than the registered seats, so a computer that went out
  // earlier still appears in the results.
  for (RealtyPlayerEntity* token : _playerRoundList) {
    entries.push_back({token->PlayerIndex(), token->Score(), token->GetGameAIType()});
  }
  // Raised before the results are handed over, so that callbacks still pending from this match can
  // no longer start a turn.
  ++_matchSerial;
  EndMatch(RankByScore(entries), 0);
  return true;
}

// ---- restart and exit ----

void RealtyManager::HideDice() {
  if (_diceAnim != nullptr) _diceAnim->SetActive(false);
  for (engine::GameObject* face : _dicePointItems) {
    if (face != nullptr) face->SetActive(false);
  }
}

void RealtyManager::HideFlyers() {
  for (engine::Transform* flyer : {_ufo, _ambulance}) {
    if (flyer == nullptr) continue;
    // The tween is killed before the object is hidden; otherwise a flight from an earlier match
    // would go on moving it when it is shown again.
    engine::Tweens::Kill(flyer);
    flyer->gameObject()->SetActive(false);
  }
  if (_ufoLight != nullptr) _ufoLight->SetActive(false);
}

void RealtyManager::ClearBoard() {
  for (RealtyMapPlotItem* square : _mapPlotItems) square->ClearPlotItem();
}

void RealtyManager::CloseDialogs() {
  for (int form : {kPlotBuyForm, kDiceSelectForm, kTipsForm}) {
    if (context().HasUIForm(form)) context().CloseUIForm(form);
  }
}

// Stops pending work before anything is reset: coroutines and timers are cancelled and the match
// number is raised before the dialogs close, so that a callback they fire on closing does nothing.
// The board is cleared before the tokens are reset, and the die is hidden last.
void RealtyManager::GameRestart() {
  maxPaythefare = 0;
  StopAllCoroutines();
  CancelInvoke();
  ++_matchSerial;
  CloseDialogs();
  HideFlyers();
  BaseGamingManager::GameRestart();
  _currentPlayer = nullptr;
  _isSelecteDicePoint = false;
  ClearBoard();
  // Every seat comes back, those that went out included, in seat order as at entry.
  std::vector<std::pair<int, RealtyPlayerEntity*>> tokens = _tokens.entries();
  // The pairs compare by seat number first, so this gives seat order.
  std::sort(tokens.begin(), tokens.end());
  // All seats are taken out before any is put back, so the registry is filled again in plain seat
  // order and RegisteredPlayers returns them that way.
  for (const auto& [seat, token] : tokens) {
    _playerEntityDic.Remove(seat);
    if (token->IsDeath()) token->Revive();
  }
  for (const auto& [seat, token] : tokens) {
    _playerEntityDic.Register(seat, token);
    token->ResetPlayer();
  }
  HideDice();
}

// Raises the match number before the dialogs close, as in GameRestart, so their answers cannot
// start a turn while the match is being taken down.
void RealtyManager::ExitGame() {
  CancelInvoke();
  ++_matchSerial;
  BaseGamingManager::ExitGame();
  CloseDialogs();
  _currentPlayer = nullptr;
  // The tokens are reset while _tokens still lists them, and HideAll follows. The registry and the
  // round list are emptied after that, because they hold plain pointers to the same tokens.
  for (const auto& entry : _tokens.entries()) entry.second->ResetPlayer();
  _tokens.HideAll();
  _playerEntityDic = {};
  _playerRoundList.clear();
  _tokenData.clear();
  HideDice();
  ClearBoard();
  maxPaythefare = 0;
  _isSelecteDicePoint = false;
  StopAllCoroutines();
  HideFlyers();
  if (context().HasUIForm(kViewForm)) context().CloseUIForm(kViewForm);
}

// ---- progression ----

void RealtyManager::AddUpdateAchievementData() {
  // Looks for a plot whose toll at its present level equals the achievement's limit. Level 1 uses
  // entry 0 of the toll list. The loop stops at the first match, so several such plots still count
  // once.
  int limit = context().progression().GetAchievementLimit(kAchievementToll);
  for (RealtyMapPlotItem* plot : _mapPlotItems) {
    int level = plot->PlotItemLevel();
    if (plot->PlotType() != RealtyPlotType::Empty || level < 1 || level > static_cast<int>(PlotItemToll().size()))
      continue;
    if (PlotItemToll()[static_cast<size_t>(level - 1)] == limit) {
      AddAchievenmentData(kAchievementToll, 1);
      break;
    }
  }
  // The third square gives the owner that every other plot is compared with, so the board needs a
  // buyable plot at index 2. Squares that are not plots are ignored in the comparison.
  if (_mapPlotItems.size() < 3 || _mapPlotItems[2]->OwnPlayerIndex == -1) return;
  int owner = _mapPlotItems[2]->OwnPlayerIndex;
  bool all = std::all_of(_mapPlotItems.begin(), _mapPlotItems.end(), [owner](const RealtyMapPlotItem* plot) {
    return plot->PlotType() != RealtyPlotType::Empty || plot->OwnPlayerIndex == owner;
  });
  if (all) AddAchievenmentData(kAchievementAllPlots, 1);
}

// Adds up the tolls of each owner's plots at their present levels and reports the largest sum. If
// one seat's plots charge 100 and 300 and another's 250, the best is 400. The second group of
// tasks gets the highest single toll paid in the match. With no owned plots the best is 0.
void RealtyManager::AddUpdateDailyTaskData() {
  std::map<int, int> tolls;
  for (RealtyMapPlotItem* plot : _mapPlotItems) {
    int level = plot->PlotItemLevel();
    if (plot->PlotType() != RealtyPlotType::Empty || plot->OwnPlayerIndex == -1 || level < 1 ||
        level > static_cast<int>(PlotItemToll().size()))
      continue;
    tolls[plot->OwnPlayerIndex] += PlotItemToll()[static_cast<size_t>(level - 1)];
  }
  int best = 0;
  for (const auto& [owner, sum] : tolls) best = std::max(best, sum);
  for (int task : kTasksBestTolls) AddDailyTaskData(task, 1, best);
  for (int task : kTasksBestFare) AddDailyTaskData(task, 1, maxPaythefare);
}

// ---- colours ----

engine::Color RealtyManager::DefaultSeatColor(int playerIndex) {
  switch (playerIndex) {
    case 1:
      return {244 / 255.0f, 29 / 255.0f, 5 / 255.0f, 1};
    case 2:
      return {0, 110 / 255.0f, 222 / 255.0f, 1};
    case 3:
      return {244 / 255.0f, 201 / 255.0f, 5 / 255.0f, 1};
    case 4:
      return {77 / 255.0f, 177 / 255.0f, 82 / 255.0f, 1};
    default:
      return {0.5f, 0.5f, 0.5f, 1};
  }
}

engine::Color RealtyManager::GetDiceColor(int playerIndex) const { return GetPlotItemColor(playerIndex); }

engine::Color RealtyManager::GetPlotItemColor(int playerIndex) const {
  // Seats are numbered from 1 to 4; any other number, such as the 0 of CurrentPlayerIndex when
  // nobody has the turn, gives grey.
  if (playerIndex < 1 || playerIndex > 4) return {0.5f, 0.5f, 0.5f, 1};
  return _playerPlotItemColors[static_cast<size_t>(playerIndex - 1)];
}

int RealtyManager::CurrentPlayerIndex() const { return _currentPlayer != nullptr ? _currentPlayer->PlayerIndex() : 0; }

// ---- square effects ----

void RealtyManager::CheckReward() {
  if (_currentPlayer == nullptr || _currentPlayer->CurrentPlotItem() == nullptr) return;
  // A bomb takes over the turn, so the square's own effect is left out; the ambulance coroutine
  // calls CheckReward again once the token is in the hospital. A roadblock is only removed, and
  // the square then acts as usual.
  if (CheckProps()) return;
  RealtyMapPlotItem* square = _currentPlayer->CurrentPlotItem();
  switch (square->PlotType()) {
    case RealtyPlotType::PlayerStartPoint:
      OnThroughOrStopStartPoint();
      WaiteFlyCompletedRoundPlay();
      break;
    case RealtyPlotType::TreasureBox: {
      // The upper bound is exclusive, so this draws one of the prop values 1 to 3 with equal
      // chance.
      auto type = static_cast<RealtyPropType>(engine::Random::Range(1, 4));
      FlyPropItem(type);
      _currentPlayer->AddProp(type, 1);
      WaiteFlyCompletedRoundPlay();
      break;
    }
    case RealtyPlotType::Hospital:
      WaiteFlyCompletedRoundPlay();
      break;
    case RealtyPlotType::Random1Point:
      OnGoodLuck(DrawGoodLuck());
      break;
    case RealtyPlotType::Random2Point:
      OnBadLuck(DrawBadLuck());
      break;
    case RealtyPlotType::Empty:
      OnPlot(square);
      break;
  }
}

// Returns true only if a bomb has taken over the rest of the turn. The bomb is tested first, so on
// a square with both props the roadblock is not cleared here.
bool RealtyManager::CheckProps() {
  RealtyMapPlotItem* square = _currentPlayer->CurrentPlotItem();
  if (!square->PropTypes() || square->PropTypes()->empty()) return false;
  if (square->HasProp(RealtyPropType::Boom)) {
    ShowBoomEffect();
    return true;
  }
  square->ClearProp();  // the roadblock is used up
  return false;
}

void RealtyManager::ShowBoomEffect() {
  if (_currentPlayer == nullptr) return;
  Report("ambulance", CurrentPlayerIndex(), 0);
  StartCoroutine(IEAmbulanceMove(_currentPlayer));
}

void RealtyManager::FlyPropItem(RealtyPropType type) {
  if (_currentPlayer == nullptr) return;
  int seat = _currentPlayer->PlayerIndex();
  switch (type) {
    case RealtyPropType::Dice:
      Fly(this, seat, seat, RealtyFlyItemType::Dice, 1);
      break;
    case RealtyPropType::Roadblock:
      Fly(this, seat, seat, RealtyFlyItemType::Roadblock, 1);
      break;
    case RealtyPropType::Boom:
      Fly(this, seat, seat, RealtyFlyItemType::Boom, 1);
      break;
    default:
      break;
  }
}

// Deals with three cases in turn: a free plot can be bought, another seat's plot costs a toll, and
// an own plot can be upgraded. Each path either goes on to the next turn, waits for the flight
// first, or leaves that to the dialog's answer.
void RealtyManager::OnPlot(RealtyMapPlotItem* plot) {
  const int price = _tuning.plotItemPrice;
  const int seat = _currentPlayer->PlayerIndex();
  const int score = _currentPlayer->Score();
  if (plot->OwnPlayerIndex == -1) {
    if (score < price) return RoundPlay();
    // A computer keeps a reserve: it buys only above aiBoughtPlotMinScore. If that were 500, a
    // score of 500 would pass and 501 would buy.
    if (_currentPlayer->IsComputer()) return score > _tuning.aiBoughtPlotMinScore ? BoughtPlotItem() : RoundPlay();
    return OpenPlotBuy(false, [this] { BoughtPlotItem(); });
  }
  if (plot->OwnPlayerIndex != seat) {
    RealtyPlayerEntity* owner = GetPlayer(plot->OwnPlayerIndex);
    int level = plot->PlotItemLevel();
    // No toll is due while the owner is in the safe state. The level is checked because it is used
    // as an index below, where level 1 is entry 0.
    if (owner == nullptr || owner->IsSafeRound() || level < 1 || level > static_cast<int>(PlotItemToll().size()))
      return RoundPlay();
    int toll = PlotItemToll()[static_cast<size_t>(level - 1)];
    Fly(this, seat, plot->OwnPlayerIndex, RealtyFlyItemType::Score, toll);
    // The toll is taken in full whatever the score, and the owner receives the same amount. If
    // this leaves the payer below zero, CheckEnd deals with it at the start of the next turn.
    _currentPlayer->SubScore(toll);
    owner->AddScore(toll);
    maxPaythefare = std::max(maxPaythefare, toll);
    Report("toll", seat, toll);
    return WaiteFlyCompletedRoundPlay();
  }
  // At the highest level, or without the price, nothing is offered and the turn passes.
  if (plot->PlotItemLevel() >= _tuning.plotItemMaxLevel || score < price) return RoundPlay();
  if (_currentPlayer->IsComputer()) return score > _tuning.aiBoughtPlotMinScore ? UpgradePlotItem() : RoundPlay();
  OpenPlotBuy(true, [this] { UpgradePlotItem(); });
}

// The turn stands still until the dialog answers, so both answers have to lead on: onOk ends in
// RoundPlay through the buy or upgrade, and cancelling calls it directly. If the form does not
// open, no answer will come, and the turn is passed on here without buying.
void RealtyManager::OpenPlotBuy(bool isUpgrade, std::function<void()> onOk) {
  auto data = std::make_shared<RealtyPlotBuyViewData>();
  data->PlayerIndex = CurrentPlayerIndex();
  data->IsUpgrade = isUpgrade;
  data->OnOk = Guarded(std::move(onOk));
  data->OnCancel = Guarded([this] { RoundPlay(); });
  if (!context().OpenUIForm(kPlotBuyForm, data)) {
    engine::Log::Error("Realty: the plot-buy dialog did not open; the turn goes on.");
    RoundPlay();
  }
}

// Ownership is recorded in two places, the token's list of plots and the square's owner, and both
// have to change together: SubPlot events count the first, tolls look at the second.
void RealtyManager::BoughtPlotItem() {
  if (!isGaming || _currentPlayer == nullptr) return;
  RealtyMapPlotItem* plot = _currentPlayer->CurrentPlotItem();
  _currentPlayer->AddPlotItem(plot);
  plot->BuyPlotItem(_currentPlayer->PlayerIndex());
  _currentPlayer->SubScore(_tuning.plotItemPrice);
  Report("buy", _currentPlayer->PlayerIndex(), plot->PlotItemId());
  RoundPlay();
}

void RealtyManager::UpgradePlotItem() {
  if (_currentPlayer == nullptr) return;
  RealtyMapPlotItem* plot = _currentPlayer->CurrentPlotItem();
  plot->UpgradePlotItem(_currentPlayer->PlayerIndex());
  // A further level costs the same as the plot itself.
  _currentPlayer->SubScore(_tuning.plotItemPrice);
  Report("upgrade", _currentPlayer->PlayerIndex(), plot->PlotItemLevel());
  RoundPlay();
}

// Shows what was drawn and puts off its effect until the dialog closes. onClose is the effect and
// has to lead to the next turn; onCancel is set only for an event that can be declined. If the
// form does not open, the effect runs at once, so the turn cannot hang.
void RealtyManager::OpenRewardTips(RealtyRewardTipsType type, const std::vector<int>& players,
                                   std::function<void()> onClose, std::function<void()> onCancel) {
  Report("event", CurrentPlayerIndex(), static_cast<int>(type));
  auto data = std::make_shared<RealtyRewardTipsViewData>();
  data->RewardTipsType = type;
  data->RewardPlayers = players;
  data->OnClose = Guarded(std::move(onClose));
  if (onCancel) data->OnCancel = Guarded(std::move(onCancel));
  if (!context().OpenUIForm(kTipsForm, data)) {
    engine::Log::Error("Realty: the event tips dialog did not open; the event applies at once.");
    data->OnClose();
  }
}

RealtyManager::Seats RealtyManager::Others() const { return _playerEntityDic.Others(CurrentPlayerIndex()); }

std::vector<int> RealtyManager::SeatsOf(const Seats& players) {
  std::vector<int> seats;
  for (RealtyPlayerEntity* token : players) seats.push_back(token->PlayerIndex());
  return seats;
}

RealtyRandom1RewardType RealtyManager::DrawGoodLuck() const {
  return static_cast<RealtyRandom1RewardType>(engine::Random::Range(1, 7));
}

RealtyRandom2RewardType RealtyManager::DrawBadLuck() const {
  // With the ads bought off, the draw never yields the interstitial.
  bool noAds = context().NoAds();
  return static_cast<RealtyRandom2RewardType>(engine::Random::Range(1, noAds ? 6 : 7));
}

void RealtyManager::OnGoodLuck(RealtyRandom1RewardType event) {
  const int seat = CurrentPlayerIndex();
  using T = RealtyRewardTipsType;
  switch (event) {
    case RealtyRandom1RewardType::TPRandom:
      return OpenRewardTips(T::Random1TPRandom, {seat}, [this] { TPToPlotItem(); });
    // All seats that share the lowest score are rewarded: with 500, 300 and 300 both seats at 300
    // are. The list is fixed when the event is drawn, so the seats named in the dialog are the
    // ones paid when it closes.
    case RealtyRandom1RewardType::RewardPoorest: {
      Seats all = RegisteredPlayers(), poorest;
      int lowest = INT_MAX;
      for (RealtyPlayerEntity* token : all) lowest = std::min(lowest, token->Score());
      for (RealtyPlayerEntity* token : all) {
        if (token->Score() == lowest) poorest.push_back(token);
      }
      return OpenRewardTips(T::Random1RewardPoorest, SeatsOf(poorest),
                            [this, poorest] { RewardPoorestPlayers(poorest); });
    }
    case RealtyRandom1RewardType::GetFromOther:
      return OpenRewardTips(T::Random1GetFromOther, {seat}, [this] { RewardPlayerPunishOthers(); });
    case RealtyRandom1RewardType::AddScore:
      return OpenRewardTips(T::Random1AddScore, {seat}, [this] { RewardPlayer(); });
    case RealtyRandom1RewardType::TurnAround:
      return OpenRewardTips(T::Random1TurnAround, {seat}, [this] { TurnAroundPlayer(); });
    // The one event here that can be declined: cancelling passes the turn without a video. The
    // seat list is empty because the reward goes to all registered seats.
    case RealtyRandom1RewardType::RewardVideo:
      return OpenRewardTips(
          T::Random1RewardVideo, {}, [this] { PlayRewardVideo(); }, [this] { RoundPlay(); });
  }
}

void RealtyManager::OnBadLuck(RealtyRandom2RewardType event) {
  const int seat = CurrentPlayerIndex();
  using T = RealtyRewardTipsType;
  switch (event) {
    // Ties count here as well, so every seat at the highest score pays. Starting from INT_MIN lets
    // scores below zero compare correctly.
    case RealtyRandom2RewardType::PunishWealthiest: {
      Seats all = RegisteredPlayers(), wealthiest;
      int highest = INT_MIN;
      for (RealtyPlayerEntity* token : all) highest = std::max(highest, token->Score());
      for (RealtyPlayerEntity* token : all) {
        if (token->Score() == highest) wealthiest.push_back(token);
      }
      return OpenRewardTips(T::Random2PunishWealthiest, SeatsOf(wealthiest),
                            [this, wealthiest] { PunishWealthiestPlayers(wealthiest); });
    }
    case RealtyRandom2RewardType::SubScore:
      return OpenRewardTips(T::Random2SubScore, {seat}, [this] { SubPlayerScore(); });
    case RealtyRandom2RewardType::RewardOther:
      return OpenRewardTips(T::Random2RewardOther, {seat}, [this] { PunishPlayerRewardOthers(); });
    // When nobody owns a plot the highest count stays 0 and all seats tie; the dialog is then
    // given an empty list, so it does not name everyone as losing a plot.
    case RealtyRandom2RewardType::SubPlot: {
      Seats all = RegisteredPlayers(), most;
      int highest = 0;
      for (RealtyPlayerEntity* token : all) highest = std::max(highest, token->OwnPlotItemCount());
      for (RealtyPlayerEntity* token : all) {
        if (token->OwnPlotItemCount() == highest) most.push_back(token);
      }
      return OpenRewardTips(T::Random2SubPlot, highest == 0 ? std::vector<int>{} : SeatsOf(most),
                            [this, most] { SubPlayerPlotItem(most); });
    }
    case RealtyRandom2RewardType::SafeRound:
      return OpenRewardTips(T::Random2SafeRound, {seat}, [this] { SafeRound(); });
    case RealtyRandom2RewardType::InterstitialAd:
      return OpenRewardTips(T::Ramdom2InterstitialAd, {}, [this] { CloseInterstitialAd(); });
  }
}

void RealtyManager::TPToPlotItem() {
  if (_currentPlayer == nullptr) return;
  std::vector<RealtyMapPlotItem*> targets;
  for (RealtyMapPlotItem* square : _mapPlotItems) {
    // Good-luck squares are left out, so a teleport cannot lead straight to another good-luck draw
    // and a chain of dialogs.
    if (square->PlotType() != RealtyPlotType::Random1Point) targets.push_back(square);
  }
  if (targets.empty()) return RoundPlay();
  _currentPlayer->TPToPlotItem(
      targets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(targets.size())))]);
  CheckPlayersPos();
  // The effect of the new square follows after a pause, and it decides how the turn ends.
  // RoundPlay must not be called here as well, or two turns would start.
  Invoke("CheckReward", teleportWaitTime, [this] { CheckReward(); });
}

void RealtyManager::RewardPoorestPlayers(const std::vector<RealtyPlayerEntity*>& poorest) {
  for (RealtyPlayerEntity* token : poorest) {
    // A seat in the safe state is left out of the reward, even if it was named in the dialog.
    if (token->IsSafeRound()) continue;
    Fly(this, token->PlayerIndex(), token->PlayerIndex(), RealtyFlyItemType::Score, _tuning.good2);
    token->AddScore(_tuning.good2);
  }
  WaiteFlyCompletedRoundPlay();
}

// Each other seat pays good3 to the current one, except those in the safe state. The income is
// counted from the seats that really paid: of three others with one safe, two pay and the current
// seat gets 2 * good3.
void RealtyManager::RewardPlayerPunishOthers() {
  if (_currentPlayer == nullptr) return;
  int paid = 0;
  for (RealtyPlayerEntity* token : Others()) {
    if (token->IsSafeRound()) continue;
    Fly(this, token->PlayerIndex(), CurrentPlayerIndex(), RealtyFlyItemType::Score, -_tuning.good3);
    token->SubScore(_tuning.good3);
    ++paid;
  }
  _currentPlayer->AddScore(_tuning.good3 * paid);
  WaiteFlyCompletedRoundPlay();
}

void RealtyManager::RewardPlayer() {
  if (_currentPlayer == nullptr) return;
  Fly(this, CurrentPlayerIndex(), CurrentPlayerIndex(), RealtyFlyItemType::Score, _tuning.good4);
  _currentPlayer->AddScore(_tuning.good4);
  WaiteFlyCompletedRoundPlay();
}

void RealtyManager::TurnAroundPlayer() {
  if (_currentPlayer != nullptr) _currentPlayer->TurnPlayerDirection();
  // Nothing flies for a change of direction, so the next turn starts without the wait.
  RoundPlay();
}

// Without ads the callback runs before this returns, so a caller has to have everything the
// callback uses ready beforehand. Status 2 is one that EndsAd accepts, so a reward video asked for
// this way ends without its reward.
void RealtyManager::RequestAd(const char* place, int type, MatchServices::AdCallback callback) {
  if (!context().CanShowAds()) {
    // No ad service to ask: the ad is over at once, unwatched.
    callback(MatchServices::AdResult{type, 2});
    return;
  }
  context().ShowConfigAd(place, type, std::move(callback));
}

void RealtyManager::PlayRewardVideo() {
  // The platform may report more than once and with other reports than success: the first report
  // that ends the ad settles it, rewarded only on success, and the turn goes on once.
  auto settled = std::make_shared<bool>(false);
  // Both outcomes are guarded, because a video can outlast the match that asked for it.
  std::function<void()> reward = Guarded([this] {
    context().analytics().OnInsightUserAddDic("total_rewardad_count", 1);
    context().analytics().OnInsightRewardVedioEvent("ad_reward_show", 2, static_cast<int>(context().GetGold()));
    RevivePlayer();
  });
  std::function<void()> goOn = Guarded([this] { RoundPlay(); });
  // The callback shares settled, so all reports of one request see the same flag. It is set before
  // the outcome runs, so a further report arriving meanwhile is ignored. A success for another
  // type of ad passes the turn without the reward.
  RequestAd(rewardVideoPlace, AT_RewardVideo, [settled, reward, goOn](const MatchServices::AdResult& result) {
    if (*settled) return;
    if (result.mStatus == MatchServices::CALL_SUCCESS) {
      *settled = true;
      if (result.mType == AT_RewardVideo) {
        reward();
      } else {
        goOn();
      }
    } else if (EndsAd(result.mStatus)) {
      *settled = true;
      goOn();
    }
  });
}

// Pays good5 to every registered seat, those in the safe state included, and not just to the one
// who watched. It does not bring back seats that are out.
void RealtyManager::RevivePlayer() {
  for (RealtyPlayerEntity* token : RegisteredPlayers()) {
    Fly(this, token->PlayerIndex(), token->PlayerIndex(), RealtyFlyItemType::Score, _tuning.good5);
    token->AddScore(_tuning.good5);
  }
  WaiteFlyCompletedRoundPlay();
}

void RealtyManager::PunishWealthiestPlayers(const std::vector<RealtyPlayerEntity*>& wealthiest) {
  for (RealtyPlayerEntity* token : wealthiest) {
    // The safe state protects from this loss too, so a seat can be among the wealthiest and pay
    // nothing.
    if (token->IsSafeRound()) continue;
    Fly(this, token->PlayerIndex(), token->PlayerIndex(), RealtyFlyItemType::FloatScore, -_tuning.bad1);
    token->SubScore(_tuning.bad1);
  }
  WaiteFlyCompletedRoundPlay();
}

void RealtyManager::SubPlayerScore() {
  if (_currentPlayer == nullptr) return;
  Fly(this, CurrentPlayerIndex(), CurrentPlayerIndex(), RealtyFlyItemType::FloatScore, -_tuning.bad2);
  _currentPlayer->SubScore(_tuning.bad2);
  WaiteFlyCompletedRoundPlay();
}

// The mirror of RewardPlayerPunishOthers: the current seat pays bad3 for each other seat that can
// receive it. Seats in the safe state get nothing and cost nothing, so with three others and one
// safe the price is 2 * bad3.
void RealtyManager::PunishPlayerRewardOthers() {
  if (_currentPlayer == nullptr) return;
  int paid = 0;
  for (RealtyPlayerEntity* token : Others()) {
    if (token->IsSafeRound()) continue;
    Fly(this, CurrentPlayerIndex(), token->PlayerIndex(), RealtyFlyItemType::Score, _tuning.bad3);
    token->AddScore(_tuning.bad3);
    ++paid;
  }
  _currentPlayer->SubScore(_tuning.bad3 * paid);
  WaiteFlyCompletedRoundPlay();
}

void RealtyManager::SubPlayerPlotItem(const std::vector<RealtyPlayerEntity*>& players) {
  for (RealtyPlayerEntity* token : players) {
    if (!token->IsSafeRound()) token->SubPlotItem();
  }
  RoundPlay();
}

void RealtyManager::SafeRound() {
  // The turn goes on from the end of the coroutine, so nothing else may call RoundPlay for this
  // event.
  if (_currentPlayer != nullptr) StartCoroutine(FlyUFO(_currentPlayer));
}

void RealtyManager::CloseInterstitialAd() {
  auto settled = std::make_shared<bool>(false);
  std::function<void()> goOn = Guarded([this] { RoundPlay(); });
  // Any report ends the wait, as there is no reward to decide on; the flag makes sure that further
  // reports do not start more turns.
  RequestAd(interstitialPlace, AT_Interstitial, [settled, goOn](const MatchServices::AdResult&) {
    if (*settled) return;
    *settled = true;
    goOn();
  });
}

// ---- props ----

void RealtyManager::UseProp(int playerIndex, RealtyPropType type, int numb) {
  RealtyPlayerEntity* token = GetPlayer(playerIndex);
  // All conditions are tested before anything is taken, so a request for more than the seat holds
  // changes nothing.
  if (token == nullptr || numb < 1 || token->GetPropCount(type) < numb) return;
  token->SubProp(type, numb);
  Report("prop", playerIndex, static_cast<int>(type));
  // A bomb or roadblock is laid on the square its user stands on. The walk looks only at squares
  // ahead, so the user does not run into it when leaving. A dice prop leaves nothing on the board.
  if (type != RealtyPropType::Dice && token->CurrentPlotItem() != nullptr) token->CurrentPlotItem()->AddProp(type);
}

int RealtyManager::GetPropCount(int playerIndex, RealtyPropType type) const {
  RealtyPlayerEntity* token = GetPlayer(playerIndex);
  return token != nullptr ? token->GetPropCount(type) : 0;
}

void RealtyManager::OpenDiceSelectView(std::function<void()> onDiceSelected, bool, int dicePoints) {
  // Only before the roll shows: a second reveal would walk the token twice.
  if (!IsWaitingForRoll()) return;
  // Set before the form opens, so that from now on a tap on the die is ignored. It is cleared when
  // the dialog is closed, when it fails to open, or in AutoHideDicePoint after a choice.
  _isSelecteDicePoint = true;
  const int seat = CurrentPlayerIndex();
  auto data = std::make_shared<RealtyDiceSelectViewData>();
  data->DicePoints = dicePoints;
  data->PlayerIndex = seat;
  // This callback takes a number, which Guarded cannot pass on, so it makes the same tests itself.
  data->OnSelected = [this, seat, serial = _matchSerial, onDiceSelected](int n) {
    if (Instance() != this || serial != _matchSerial || !isGaming || n < 1 || n > 6) return;
    if (onDiceSelected) onDiceSelected();
    // Replaces the roll decided in RoundPlay, and has to do so before DiceClicked, which shows and
    // later walks _dicePoints.
    _dicePoints = n;
    UseProp(seat, RealtyPropType::Dice, 1);
    DiceClicked();
  };
  data->OnClose = Guarded([this] {
    if (isGaming) _isSelecteDicePoint = false;
  });
  if (!context().OpenUIForm(kDiceSelectForm, data)) _isSelecteDicePoint = false;
}

// ---- the computer's turn ----

void RealtyManager::AIPlay() {
  if (!isGaming || _currentPlayer == nullptr || !_currentPlayer->IsComputer()) return;
  const int seat = _currentPlayer->PlayerIndex();
  RealtyMapPlotItem* square = _currentPlayer->CurrentPlotItem();
  // The draw runs from 0 to 99, so 0 to 19 are 20 of 100 values: a bomb is laid in one turn out of
  // five on average.
  if (_currentPlayer->GetPropCount(RealtyPropType::Boom) >= 1 && engine::Random::Range(0, 100) <= 19)
    UseProp(seat, RealtyPropType::Boom, 1);
  // A roadblock is laid only on the seat's own plot, where it stops others on a square that can
  // charge them a toll.
  if (_currentPlayer->GetPropCount(RealtyPropType::Roadblock) >= 1 && square != nullptr &&
      square->PlotType() == RealtyPlotType::Empty && square->OwnPlayerIndex == seat)
    UseProp(seat, RealtyPropType::Roadblock, 1);
  // The die comes after the other props, because a chosen face is revealed at once and ends this
  // method. A face of 0 keeps the prop, and the roll from RoundPlay is revealed after
  // computerRevealTime instead.
  if (_currentPlayer->GetPropCount(RealtyPropType::Dice) >= 1) {
    int face = RealtyAI::ChooseFace(GetPlayerStepPlotItem(6, _currentPlayer->IsReverseDirection()), seat,
                                    _currentPlayer->Score(), _tuning.plotItemPrice);
    if (face > 0) {
      _dicePoints = face;
      UseProp(seat, RealtyPropType::Dice, 1);
      DiceClicked();
      return;
    }
  }
  Invoke("DelayStopDice", computerRevealTime, [this] { DelayStopDice(); });
}

// ---- the ambulance and the saucer ----

engine::Vector3 RealtyManager::FlightMiddle(engine::Vector3 from, engine::Vector3 to, float rise) const {
  // The midpoint, raised by rise to bend the path: from 0, 0, 0 to 4, 0, 2 with a rise of 5 gives
  // 2, 5, 1. A rise of 0 keeps it on the straight line.
  return (from + to) * 0.5f + engine::Vector3(0, rise, 0);
}

engine::Routine RealtyManager::IEAmbulanceMove(RealtyPlayerEntity* player) {
  if (_ambulance == nullptr || _ufoPos.size() < 2) {
    CheckReward();
    co_return;
  }
  const engine::Vector3 from = _ufoPos[0]->position(), to = _ufoPos[1]->position();
  const engine::Vector3 stop = player->transform()->position();
  _ambulance->SetPosition(from);
  _ambulance->gameObject()->SetActive(true);
  // The token is hidden only when the ambulance has reached it, so it seems to be picked up. The
  // safe state set here also costs the seat its next turn, which GetNextPlayerEntity skips.
  engine::CatmullRomPath::Move(_ambulance, {from, FlightMiddle(from, stop, 0), stop}, flightTime)->OnComplete([player] {
    player->SetPlayerSafeState(true);
    player->gameObject()->SetActive(false);
  });
  // The waits run beside the flights and do not follow their end, so flightTime has to stay below
  // 2 seconds. The token must be hidden before the second flight starts, and standing on the
  // hospital square before the code after the second wait runs.
  co_await engine::WaitForSeconds(2);
  engine::CatmullRomPath::Move(_ambulance, {stop, FlightMiddle(stop, to, 0), to}, flightTime)
      ->OnComplete([this, player] {
        _ambulance->gameObject()->SetActive(false);
        // The first hospital on the ring is taken. The token is moved there while hidden and shown
        // afterwards, and CheckPlayersPos then gives it a place beside others already there.
        for (RealtyMapPlotItem* square : _mapPlotItems) {
          if (square->PlotType() != RealtyPlotType::Hospital) continue;
          player->MoveToPlotItem(square);
          break;
        }
        player->gameObject()->SetActive(true);
        CheckPlayersPos();
      });
  co_await engine::WaitForSeconds(2);
  // The bomb stays where it went off; the hospital holds nothing that could go off again.
  if (RealtyMapPlotItem* hospital = player->CurrentPlotItem()) hospital->ClearProp();
  // On the hospital square this only starts the wait for the next turn.
  CheckReward();
}

// The saucer flies to the token, hovers with its light on and leaves again, and the seat becomes
// safe before it departs. Without a saucer or its two end points the state is set at once and the
// turn passes, so the rule does not depend on the show.
engine::Routine RealtyManager::FlyUFO(RealtyPlayerEntity* player) {
  if (_ufo == nullptr || _ufoPos.size() < 2) {
    player->SetPlayerSafeState(true);
    RoundPlay();
    co_return;
  }
  const engine::Vector3 from = _ufoPos[0]->position(), to = _ufoPos[1]->position();
  const engine::Vector3 over = player->transform()->position() + engine::Vector3(0, 0, 1);
  _ufo->SetPosition(from);
  if (_ufoLight != nullptr) _ufoLight->SetActive(false);
  _ufo->gameObject()->SetActive(true);
  engine::CatmullRomPath::Move(_ufo, {from, FlightMiddle(from, over, 5), over}, flightTime)->OnComplete([this] {
    if (_ufoLight != nullptr) _ufoLight->SetActive(true);
  });
  co_await engine::NextFrame();
  co_await engine::WaitForSeconds(3);
  // This has to happen before RoundPlay below, so that the search for the next seat already sees
  // the state.
  player->SetPlayerSafeState(true);
  if (_ufoLight != nullptr) _ufoLight->SetActive(false);
  engine::CatmullRomPath::Move(_ufo, {over, FlightMiddle(over, to, 5), to}, flightTime)->OnComplete([this] {
    _ufo->gameObject()->SetActive(false);
  });
  // Only a short wait, not tied to the end of the flight: the next turn may begin while the saucer
  // is still leaving.
  co_await engine::WaitForSeconds(0.5f);
  RoundPlay();
}

}  // namespace Vorn::Main

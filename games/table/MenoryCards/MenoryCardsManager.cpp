/*
 * Runs the match: it deals shuffled pairs onto the map's places, passes the turn between seats,
 * compares the two cards turned up and ranks the seats when the table is empty. A turn starts in
 * BeginTurn; a tap or a delayed computer pick flips a card, and the card calls AddClickCard when
 * it is face up. The second such call compares the pair, and the cards then turn back or fly off
 * and report through RemoveClickCard, whose last report leads to NextRound or CheckGameWin. The
 * turn is therefore driven by the cards' reports, not by a timer here.
 */
#include "games/table/MenoryCards/MenoryCardsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "games/table/MenoryCards/MenoryCardsAI.h"
#include "games/table/MenoryCards/MenoryCardsItemEntity.h"
#include "games/table/MenoryCards/MenoryCardsItemEntityData.h"
#include "games/table/MenoryCards/MenoryCardsMap.h"
#include "match/GameCommonUtils.h"
#include "match/GameTrunViewData.h"
#include "match/MatchFormId.h"
#include "match/events/GamePauseEventArgs.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/kit/MatchEntities.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/SoundID.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewForm = static_cast<int>(UIFormId::MenoryCardsView);
constexpr const char* kAIClickInvoke = "AIClickItem";

}  // namespace

// ---- the match ----

void MenoryCardsManager::InitGame(const std::any& userData) {
  GamingManager<MenoryCardsManager>::InitGame(userData);
  // Without match data no seats are made, and StartGame then stops at its empty-list check.
  if (cacheGamingData == nullptr) return;
  if (engine::Transform* map = transform()->Find(mapName)) _map = map->gameObject()->GetComponent<MenoryCardsMap>();
  context().OpenUIForm(kViewForm, cacheGamingData);
  CreateCards();
  CreatePlayerData();
}

// playerID is the place in this list, from 0, while playerIndex is the seat's own number.
// _currentPlayerIndex holds a place in the list, so turn it into a seat number with
// CurrentPlayerIndex() before comparing it with one.
void MenoryCardsManager::CreatePlayerData() {
  _allPlayerData.clear();
  int i = 0;
  for (const Seat& s : MatchSeats(*cacheGamingData)) {
    MenoryCardsPlayerData seat;
    seat.playerID = i++;
    seat.playerIndex = s.index;
    seat.isAI = s.computer();
    seat.aiType = s.aiType;
    _allPlayerData.push_back(seat);
  }
}

void MenoryCardsManager::SubscribeEvent() {
  BaseGamingManager::SubscribeEvent();
  _subscriptions.Add(context().events(), this, &MenoryCardsManager::OnPauseGameEvent);
}

void MenoryCardsManager::UnsubscribeEvent() {
  BaseGamingManager::UnsubscribeEvent();
  _subscriptions.Clear();
}

void MenoryCardsManager::OnPauseGameEvent(const GamePauseEventArgs& e) { gameIsPause = e.isPause; }

void MenoryCardsManager::StartGame() {
  GamingManager<MenoryCardsManager>::StartGame();
  // Must come before the clamp below, since std::clamp is undefined when its upper bound, here -1
  // for an empty list, is under its lower one.
  if (_allPlayerData.empty()) return;
  // The dice draws among the people only, so a computer seat never starts.
  _currentPlayerIndex = std::clamp(dicePlayerIndex - 1, 0, static_cast<int>(_allPlayerData.size()) - 1);
  TraceCards();
  BeginTurn();
}

// Gives 0 when nobody has the turn, as after ResetGame sets the place to -1.
int MenoryCardsManager::CurrentPlayerIndex() const {
  if (_currentPlayerIndex < 0 || _currentPlayerIndex >= static_cast<int>(_allPlayerData.size())) return 0;
  return _allPlayerData[static_cast<size_t>(_currentPlayerIndex)].playerIndex;
}

bool MenoryCardsManager::ComputerTurn() const {
  if (_currentPlayerIndex < 0 || _currentPlayerIndex >= static_cast<int>(_allPlayerData.size())) return false;
  const MenoryCardsPlayerData& seat = _allPlayerData[static_cast<size_t>(_currentPlayerIndex)];
  return seat.isAI || _standIns.count(seat.playerIndex) > 0;
}

void MenoryCardsManager::BeginTurn() {
  // Both must be empty before a pick: the counter limits the picks started, and the list holds the
  // cards that have finished turning up.
  _clickCardCount = 0;
  _clickItemEntuty.clear();
  const int seat = CurrentPlayerIndex();
  if (_map != nullptr) _map->SetBgColor(seat);
  if (ComputerTurn()) {
    _aiClickId = 1;
    Invoke(kAIClickInvoke, aiFirstPickDelay, [this] { AIClickItem(); });
  }
  GameTrunViewData turn;
  turn.countType = cacheGamingData->playerCountType;
  turn.uiType = cacheGamingData->controllerUIType;
  turn.trunPlayerIndex = seat;
  turn.trunPlayerCount = static_cast<int>(_allPlayerData.size());
  context().OpenUIForm(MatchFormId::GameTurnView, turn);
  if (engine::Trace::enabled()) engine::Trace::Emit("menorycards_turn", {{"seat", seat}, {"computer", ComputerTurn()}});
}

// ---- picks ----

void MenoryCardsManager::Update() {
  if (!isGaming || gameIsPause || ComputerTurn()) return;
  // Takes the first press of the frame and drops the others, so two fingers landing together turn
  // up one card.
  for (const engine::PointerEvent& e : engine::Input::Get().events()) {
    if (e.phase != engine::PointerPhase::Down) continue;
    ClickItem(e.position);
    break;
  }
}

void MenoryCardsManager::ClickItem(engine::Vector2 screenPoint) {
  // The counter rises when a flip starts and stays at 2 until BeginTurn, so a third tap is refused
  // while the cards still turn, lie open or fly off.
  if (!isGaming || gameIsPause || ComputerTurn() || _clickCardCount > 1) return;
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  engine::RaycastHit hit;
  engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  if (!engine::Physics::Raycast(ray, hit) || hit.collider == nullptr) return;
  engine::Transform* hitTransform = hit.collider->transform();
  // The ray can hit something that is not a card, or a card already picked; neither uses up one of
  // the two picks.
  auto it = std::find_if(_allItemEntity.begin(), _allItemEntity.end(),
                         [hitTransform](MenoryCardsItemEntity* card) { return card->Tf() == hitTransform; });
  if (it == _allItemEntity.end() || !(*it)->Tappable()) return;
  BaseGamingManager::OnPlayerTouchDown(CurrentPlayerIndex());
  ++_clickCardCount;
  (*it)->FlipCard();
}

void MenoryCardsManager::AIClickItem() {
  // The pick was scheduled earlier, and the match may have ended during the delay.
  if (!isGaming) return;
  const int seat = CurrentPlayerIndex();
  auto standIn = _standIns.find(seat);
  const bool person = standIn != _standIns.end() &&
                      std::none_of(_allPlayerData.begin(), _allPlayerData.end(),
                                   [seat](const MenoryCardsPlayerData& p) { return p.playerIndex == seat && p.isAI; });
  if (person) {
    MenoryCardsAI::ClickItem(_allItemEntity, _aiClickId, LevelData(standIn->second));
    BaseGamingManager::OnPlayerTouchDown(seat);
  } else {
    MenoryCardsAI::ClickItem(_allItemEntity, _aiClickId);
  }
  // Counts the first card as picked only if the computer chose something; SetStandIn relies on 0
  // meaning that no card is up.
  _clickCardCount = MenoryCardsAI::selectItem.empty() ? 0 : 1;
}

void MenoryCardsManager::SetStandIn(int playerIndex, GameAIType level) {
  // Looked up before the next line adds the seat, otherwise it would always be false. It keeps a
  // repeated call from restarting a pick already scheduled.
  const bool waiting = _standIns.count(playerIndex) == 0;
  _standIns[playerIndex] = level;
  // Handed the seat during its own turn, before a card is up: it plays that turn too.
  if (waiting && isGaming && CurrentPlayerIndex() == playerIndex && _clickCardCount == 0) {
    _aiClickId = 1;
    // BeginTurn may have scheduled a pick for this seat, and two would turn up cards twice in one
    // turn.
    CancelInvoke(kAIClickInvoke);
    Invoke(kAIClickInvoke, aiFirstPickDelay, [this] { AIClickItem(); });
  }
}

void MenoryCardsManager::AddCardItem(MenoryCardsItemEntity* item) {
  // Cards add themselves each time they are shown, so a repeat must not put one in the list twice.
  if (std::find(_allItemEntity.begin(), _allItemEntity.end(), item) == _allItemEntity.end())
    _allItemEntity.push_back(item);
}

void MenoryCardsManager::AddClickCard(MenoryCardsItemEntity* card) {
  if (std::find(_clickItemEntuty.begin(), _clickItemEntuty.end(), card) == _clickItemEntuty.end())
    _clickItemEntuty.push_back(card);
  // Reached when a card is fully face up, so both pictures have been seen before they are
  // compared. With one card up, a person is left to tap again and a computer turns up its second
  // pick.
  if (_clickItemEntuty.size() >= 2) {
    CheckCardIndex();
  } else if (ComputerTurn()) {
    MenoryCardsAI::ClickItem(_allItemEntity, 2);
    _clickCardCount = 2;
  }
}

void MenoryCardsManager::CheckCardIndex() {
  MenoryCardsItemEntity* first = _clickItemEntuty[0];
  MenoryCardsItemEntity* second = _clickItemEntuty[1];
  // The two cards of a pair share a picture number, and AddClickCard's duplicate check ensures
  // these are two different cards.
  if (first->CardIndex() == second->CardIndex()) {
    context().PlaySound(static_cast<int>(SoundID::Goal));
    const int seats = static_cast<int>(_allPlayerData.size());
    // The ids 0 and 1 send the cards to the left and right of the middle, so they do not overlap
    // on the way.
    first->RemoveCard(CurrentPlayerIndex(), 0, seats);
    second->RemoveCard(CurrentPlayerIndex(), 1, seats);
  } else {
    first->BackCard();
    second->BackCard();
  }
}

// Called once by each of the two cards. The first call leaves the other card in _clickItemEntuty
// and returns; the second finds it empty and closes the turn, so a pair scores once and the turn
// moves once.
void MenoryCardsManager::RemoveClickCard(MenoryCardsItemEntity* card, bool isSame) {
  _clickItemEntuty.erase(std::remove(_clickItemEntuty.begin(), _clickItemEntuty.end(), card), _clickItemEntuty.end());
  if (isSame) {
    _allItemEntity.erase(std::remove(_allItemEntity.begin(), _allItemEntity.end(), card), _allItemEntity.end());
    // True only at the last card of the last pair. It scores here and returns, since NextRound
    // would open a turn with nothing left to pick.
    if (_allItemEntity.empty()) {
      AddScore();
      CheckGameWin();
      return;
    }
  }
  if (!_clickItemEntuty.empty()) return;
  if (isSame) AddScore();
  NextRound(isSame);
}

void MenoryCardsManager::AddScore() {
  if (_currentPlayerIndex < 0 || _currentPlayerIndex >= static_cast<int>(_allPlayerData.size())) return;
  MenoryCardsPlayerData& seat = _allPlayerData[static_cast<size_t>(_currentPlayerIndex)];
  ++seat.score;
  // Sends the new total, not the point just won.
  context().Fire(this, ScoreChangeEventArgs::Create(seat.playerIndex, seat.score));
}

void MenoryCardsManager::NextRound(bool isSame) {
  if (!isSame) {
    // Must run before the seat moves on, while CurrentPlayerIndex() still names the seat that
    // missed.
    if (CurrentPlayerIndex() == 1) comboNum = 0;
    // Wraps to the first seat: with four seats, place 3 gives (3 + 1) % 4 = 0. After a pair this
    // is skipped and the same seat plays again.
    _currentPlayerIndex = (_currentPlayerIndex + 1) % static_cast<int>(_allPlayerData.size());
  }
  BeginTurn();
  const MenoryCardsPlayerData& seat = _allPlayerData[static_cast<size_t>(_currentPlayerIndex)];
  if (!seat.isAI) BaseGamingManager::OnPlayerTouchDown(seat.playerIndex);
  if (seat.playerIndex == 1) ++comboNum;
}

void MenoryCardsManager::CheckGameWin() {
  // Equal scores keep seat order, so a seeded match always ranks the same way.
  std::vector<ScoreEntry> entries;
  for (const MenoryCardsPlayerData& seat : _allPlayerData)
    entries.push_back({seat.playerIndex, seat.score, seat.aiType});
  std::vector<GameResultData> rows = RankByScore(entries);
  // The win flag and playerScore follow seat 1 alone and are set before EndMatch, as the
  // achievement and daily task methods read them.
  isPlayerWin = !rows.empty() && rows[0].playerIndex == 1;
  playerScore = 0;
  for (const MenoryCardsPlayerData& seat : _allPlayerData)
    if (seat.playerIndex == 1) playerScore = seat.score;
  if (context().HasUIForm(kViewForm)) context().CloseUIForm(kViewForm);
  EndMatch(std::move(rows), 0);
}

// ---- the deal ----

MenoryCardsAIData MenoryCardsManager::LevelData(GameAIType level) const {
  // Levels without a case of their own use levels[1]. NotAI gets the plain defaults, 15 pairs with
  // all weights 0.
  switch (level) {
    case GameAIType::Easy:
      return _tuning.levels[0];
    case GameAIType::Hard:
      return _tuning.levels[2];
    case GameAIType::Extra:
      return _tuning.levels[3];
    case GameAIType::NotAI:
      return MenoryCardsAIData{};
    default:
      return _tuning.levels[1];
  }
}

MenoryCardsAIData MenoryCardsManager::GetAIData() const {
  return LevelData(cacheGamingData != nullptr ? cacheGamingData->gameAIType : GameAIType::NotAI);
}

void MenoryCardsManager::InitCardIndex() {
  // Without computer seats the whole deck is dealt (the difficulty form always gives a level).
  _cardCount = cacheGamingData != nullptr && cacheGamingData->gameAINum == 0 ? 15 : GetAIData().CardCount;
  // GetCreatPointList lays out 7, 11 or 15 pairs, so any other count in the tuning becomes 15.
  if (_cardCount != 7 && _cardCount != 11) _cardCount = 15;
  _allCradsData.clear();
  for (int i = 1; i <= _cardCount; ++i) {
    for (bool flip : {false, true}) {
      auto data = std::make_shared<MenoryCardsItemEntityData>();
      data->cardIndex = i;
      data->isFlip = flip;
      _allCradsData.push_back(data);
    }
  }
}

// Draws one card at random and takes it out of the deck, so none is dealt twice; this is the whole
// shuffle, as the places are filled in order. An empty deck gives nullptr.
std::shared_ptr<MenoryCardsItemEntityData> MenoryCardsManager::GetCardData() {
  if (_allCradsData.empty()) return nullptr;
  size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_allCradsData.size())));
  std::shared_ptr<MenoryCardsItemEntityData> data = _allCradsData[k];
  _allCradsData.erase(_allCradsData.begin() + static_cast<long>(k));
  return data;
}

// Gives one place per card for the current _cardCount, or an empty list when the map is missing or
// has too few points. Smaller deals leave out the middle points and pull the outer ones in to
// close the gap.
std::vector<engine::Vector3> MenoryCardsManager::GetCreatPointList() const {
  std::vector<engine::Vector3> places;
  if (_map == nullptr) return places;
  const std::vector<engine::Transform*>& points = _map->GetCreatePoints();
  if (points.size() < static_cast<size_t>(MenoryCardsTuning::kPlaces)) return places;
  // The z distance between points 0 and 3, used below as the step by which the outer points move
  // inwards.
  const float d = points[0]->position().z - points[3]->position().z;
  for (size_t i = 0; i < points.size(); ++i) {
    engine::Vector3 p = points[i]->position();
    if (_cardCount == 7) {
      // Of 30 points this drops 16 and keeps 0 to 6 and 23 to 29, which makes 14 places for 7
      // pairs.
      if (i >= 7 && i <= 22) continue;
      // Both halves move towards z = 0: with d = 2, a point at z = 5 goes to 1 and one at -5 goes
      // to -1.
      places.push_back({p.x, 0, p.z > 0 ? p.z - 2 * d : p.z + 2 * d});
    } else if (_cardCount == 11) {
      // Drops 8 of 30 points, leaving 22 places for 11 pairs; one step d inwards is enough here.
      if (i >= 11 && i <= 18) continue;
      places.push_back({p.x, 0, p.z > 0 ? p.z - d : p.z + d});
    } else {
      places.push_back({p.x, 0, p.z});
    }
  }
  return places;
}

void MenoryCardsManager::CreateCards() {
  // Goes first because it sets _cardCount, which GetCreatPointList uses to choose the layout.
  InitCardIndex();
  _dealPlaces = GetCreatPointList();
  const int cards = 2 * _cardCount;
  // Checked before any card is shown, so the table is dealt whole or not at all.
  if (static_cast<int>(_dealPlaces.size()) < cards) {
    engine::Log::Error("MenoryCards: the table has " + std::to_string(_dealPlaces.size()) + " card places for " +
                       std::to_string(cards) + " cards; nothing is dealt.");
    return;
  }
  for (int index = 0; index < cards; ++index) {
    std::shared_ptr<MenoryCardsItemEntityData> data = GetCardData();
    if (data == nullptr) break;
    data->cardId = index;
    // The place in the deal is also the card's id, while the picture comes from the random draw.
    data->createPos = _dealPlaces[static_cast<size_t>(index)];
    data->cardType = 0;
    MatchEntities::Show<MenoryCardsItemEntity>(cardItemPath, data);
  }
}

// Returns false and leaves the point untouched when there is no camera or the place is out of
// range.
bool MenoryCardsManager::PlaceScreenPoint(int place, engine::Vector2& point) const {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || place < 0 || place >= static_cast<int>(_dealPlaces.size())) return false;
  engine::Vector3 screen = camera->WorldToScreenPoint(_dealPlaces[static_cast<size_t>(place)]);
  point = {screen.x, screen.y};
  return true;
}

void MenoryCardsManager::TraceCards() const {
  if (!engine::Trace::enabled()) return;
  nlohmann::ordered_json points = nlohmann::ordered_json::array();
  for (int place = 0; place < static_cast<int>(_dealPlaces.size()); ++place) {
    engine::Vector2 p;
    if (PlaceScreenPoint(place, p)) points.push_back({std::lround(p.x), std::lround(p.y)});
  }
  engine::Trace::Emit("menorycards_places", {{"pairs", _cardCount}, {"points", points}});
}

// ---- progression ----

void MenoryCardsManager::AddUpdateAchievementData() {
  // Needs isPlayerWin, comboNum and playerScore from the finished match, so it must run before
  // ResetGame clears them.
  if (!isPlayerWin || cacheGamingData == nullptr) return;
  if (cacheGamingData->playerCountType != PlayerCountType::OnePlayer) return;
  AddAchievenmentData(kAchievementCombo1, 1, comboNum);
  AddAchievenmentData(kAchievementCombo2, 1, comboNum);
  if (cacheGamingData->gameAIType == GameAIType::Extra) AddAchievenmentData(kAchievementExtra, 1);
}

void MenoryCardsManager::AddUpdateDailyTaskData() {
  // Unlike the achievements, these count for a win with any number of players.
  if (!isPlayerWin) return;
  for (int task : kTasksCombo) AddDailyTaskData(task, 1, comboNum);
  for (int task : kTasksPairs) AddDailyTaskData(task, 1, playerScore);
}

// ---- restart and exit ----

void MenoryCardsManager::ResetGame() {
  // Hiding a card does not change this list, so it can be walked here and cleared afterwards.
  for (MenoryCardsItemEntity* card : _allItemEntity) MatchEntities::Hide(card);
  _allItemEntity.clear();
  _allPlayerData.clear();
  _clickItemEntuty.clear();
  // Until StartGame sets a place, no seat has the turn and ComputerTurn() is false.
  _currentPlayerIndex = -1;
  _clickCardCount = 0;
  comboNum = 0;
  playerScore = 0;
  isPlayerWin = false;
  // A pick left waiting would otherwise fire into the next match.
  CancelInvoke(kAIClickInvoke);
}

void MenoryCardsManager::GameRestart() {
  ResetGame();
  CreateCards();
  CreatePlayerData();
  context().OpenUIForm(kViewForm, cacheGamingData);
  BaseGamingManager::GameRestart();
}

void MenoryCardsManager::ExitGame() {
  ResetGame();
  _standIns.clear();
  BaseGamingManager::ExitGame();
  if (context().HasUIForm(kViewForm)) context().CloseUIForm(kViewForm);
  if (context().HasUIForm(MatchFormId::GameTurnView)) context().CloseUIForm(MatchFormId::GameTurnView);
}

}  // namespace Vorn::Main

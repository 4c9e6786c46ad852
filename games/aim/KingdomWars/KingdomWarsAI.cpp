/*
 * Chooses a computer side's orders from the current owners of the cities. Update runs the timers:
 * Extra uses one timer and ExtraAttack, while the other levels keep separate timers for frontline
 * attacks and for moves from the rear. Each choice ends in a call to AttackCity, whose refusal is
 * ignored, so a refused order simply costs that turn. InitAI must come before StartAI, as it sets
 * the intervals and leaves the side idle. The path search is static and works on the city links
 * alone.
 */
#include "games/aim/KingdomWars/KingdomWarsAI.h"

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"
#include "games/aim/KingdomWars/KingdomWarsManager.h"

namespace Vorn::Main {

namespace {

// Relies on the integer Range leaving out its upper limit: a list of three must give 0, 1 or 2. An
// empty list gives null, which callers use to mean no choice.
template <class T> T* Draw(const std::vector<T*>& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void KingdomWarsAI::InitAI(int playerIndex, GameAIType gameAIType) {
  _playerIndex = playerIndex;
  _gameAIType = gameAIType;
  isGaming = false;
  // Back to 3 before the level is applied, so that a second call keeps nothing of an earlier
  // level. Easy stays at these values, and so does Extra when there is no manager to read the
  // tuning from.
  _frontlineIntervel = 3;
  _rearIntervel = 3;
  _extraIntervel = 3;
  switch (gameAIType) {
    case GameAIType::Extra:
      if (KingdomWarsManager* manager = KingdomWarsManager::Instance())
        _extraIntervel = manager->tuning().extraAIIntervel;
      break;
    case GameAIType::Hard:
      _frontlineIntervel = _rearIntervel = 1;
      break;
    case GameAIType::Medium:
      _frontlineIntervel = _rearIntervel = 2;
      break;
    default:
      break;
  }
}

void KingdomWarsAI::StartAI() {
  isGaming = true;
  // Zero means different things to the timers. The first two count up, so their first orders come
  // after a full interval; the Extra timer counts down, so it orders in the first Update.
  _frontlineAttackTime = 0;
  _rearAttackTime = 0;
  _extraAttackTime = 0;
}

void KingdomWarsAI::Update() {
  if (!isGaming || retired()) return;
  const float dt = engine::Time::deltaTime();
  if (_gameAIType == GameAIType::Extra) {
    _extraAttackTime -= dt;
    if (_extraAttackTime <= 0) {
      // Each wait is drawn anew: an interval of 3 gives waits of 3 to 3.2 seconds.
      _extraAttackTime = engine::Random::Range(_extraIntervel, _extraIntervel + 0.2f);
      ExtraAttack();
    }
    return;
  }
  _frontlineAttackTime += dt;
  if (_frontlineAttackTime >= _frontlineIntervel) {
    // Starting again from 0 drops the overshoot, so a long frame gives one order and not several.
    _frontlineAttackTime = 0;
    FrontlineAttack();
  }
  _rearAttackTime += dt;
  if (_rearAttackTime >= _rearIntervel) {
    _rearAttackTime = 0;
    RearAttack();
  }
}

std::vector<KingdomWarsCityLogic*> KingdomWarsAI::OwnCities() const {
  std::vector<KingdomWarsCityLogic*> own;
  // Gathered afresh on each call, so a city won or lost counts from the next order on. Without a
  // manager the list is empty and no order follows.
  if (KingdomWarsManager* manager = KingdomWarsManager::Instance()) {
    for (KingdomWarsCityLogic* city : manager->GetAllCityList())
      if (city->playerIndex == _playerIndex) own.push_back(city);
  }
  return own;
}

// A frontline city has at least one neighbour of another owner, and unowned cities count as such.
// Returns null when the side has none.
KingdomWarsCityLogic* KingdomWarsAI::GetAttackCity() const {
  std::vector<KingdomWarsCityLogic*> front;
  for (KingdomWarsCityLogic* city : OwnCities())
    if (!city->IsNearSelfCity()) front.push_back(city);
  return Draw(front);
}

void KingdomWarsAI::FrontlineAttack() {
  KingdomWarsCityLogic* city = GetAttackCity();
  if (city == nullptr) return;
  // Never empty here, because GetAttackCity returns only cities with a foreign neighbour. The
  // target may be unowned as well as hostile.
  std::vector<KingdomWarsCityLogic*> foreign;
  for (KingdomWarsCityLogic* n : city->nearCity)
    if (n->playerIndex != _playerIndex) foreign.push_back(n);
  if (KingdomWarsCityLogic* target = Draw(foreign)) city->AttackCity(target);
}

void KingdomWarsAI::RearAttack() {
  std::vector<KingdomWarsCityLogic*> inner, front;
  for (KingdomWarsCityLogic* city : OwnCities()) (city->IsNearSelfCity() ? inner : front).push_back(city);
  // Needs both groups: a side whose cities all touch foreign ones has nothing to send, and one
  // with no front has nowhere to send it.
  if (inner.empty() || front.empty()) return;
  KingdomWarsCityLogic* from = Draw(inner);
  // AttackCity accepts a distant city of the same side, but not the centre unless it is a
  // neighbour. Drawing a distant centre therefore loses this turn.
  from->AttackCity(Draw(front));
}

// Gives each owned city except the centre a target, by falling preference: the first step of its
// cheapest path to the centre if another owner holds it, then a foreign neighbour, then an own
// city to support, and last the path's first step even though it is the side's own.
void KingdomWarsAI::ExtraAttack() {
  KingdomWarsManager* manager = KingdomWarsManager::Instance();
  KingdomWarsCityLogic* goal = manager != nullptr ? manager->GetCenterCity() : nullptr;
  if (goal == nullptr) return;
  std::vector<KingdomWarsCityLogic*> list;
  for (KingdomWarsCityLogic* city : OwnCities())
    if (city != goal) list.push_back(city);
  for (KingdomWarsCityLogic* c : list) {
    KingdomWarsCityLogic* target = nullptr;
    auto path = FindLowestCostPath(c, goal);
    if (path && !path->empty() && path->front()->playerIndex != c->playerIndex) target = path->front();
    if (target == nullptr) {
      // Takes the first foreign neighbour, in link order, that has a StepNum of 0 or is not a
      // PlayerCity. With an own city, a PlayerCity of StepNum 3 and an unowned city in that order,
      // the third is taken.
      for (KingdomWarsCityLogic* n : c->nearCity) {
        if (n->playerIndex == _playerIndex) continue;
        if (n->StepNum() == 0) {
          target = n;
          break;
        }
        if (n->cityType == KingdomWarsCityType::PlayerCity) continue;
        if (n->playerIndex == 0 && CheckIsLowestCostPath(c, n)) {
          target = n;
          break;
        }
        target = n;
        break;
      }
    }
    if (target == nullptr) target = FindSupportCity(list, c);
    if (target == nullptr && path && !path->empty()) target = path->front();
    if (target != nullptr) c->AttackCity(target);
  }
}

bool KingdomWarsAI::CheckIsLowestCostPath(KingdomWarsCityLogic* current, KingdomWarsCityLogic* city) const {
  KingdomWarsManager* manager = KingdomWarsManager::Instance();
  KingdomWarsCityLogic* goal = manager != nullptr ? manager->GetCenterCity() : nullptr;
  // False too when no path exists or when current is the centre itself, whose path is empty.
  if (goal == nullptr) return false;
  auto path = FindLowestCostPath(current, goal);
  return path && !path->empty() && path->front() == city;
}

// A candidate with a StepNum of 1 wins at once. Otherwise the last one in the list that borders an
// enemy is returned, as each match replaces the one before; unowned neighbours are not enemies
// here. Null when neither is found.
KingdomWarsCityLogic* KingdomWarsAI::FindSupportCity(const std::vector<KingdomWarsCityLogic*>& frontList,
                                                     KingdomWarsCityLogic* current) {
  KingdomWarsCityLogic* remembered = nullptr;
  for (KingdomWarsCityLogic* candidate : frontList) {
    if (candidate == current) continue;
    if (candidate->StepNum() == 1) return candidate;
    const bool bordersEnemy =
        std::any_of(candidate->nearCity.begin(), candidate->nearCity.end(), [current](const KingdomWarsCityLogic* n) {
          return n->playerIndex != 0 && n->playerIndex != current->playerIndex;
        });
    if (bordersEnemy) remembered = candidate;
  }
  return remembered;
}

// Dijkstra's search, with an ordered set as the queue. INT_MAX marks a city not reached yet.
std::optional<std::vector<KingdomWarsCityLogic*>> KingdomWarsAI::FindLowestCostPath(KingdomWarsCityLogic* start,
                                                                                    KingdomWarsCityLogic* goal) {
  if (start == nullptr || goal == nullptr) return std::nullopt;
  // The open set by cost, then cityIndex; a city leaves it before its cost changes.
  using Node = std::tuple<int, int, KingdomWarsCityLogic*>;
  std::set<Node> open;
  std::map<KingdomWarsCityLogic*, int> gScore;
  std::map<KingdomWarsCityLogic*, KingdomWarsCityLogic*> cameFrom;
  auto cost = [&gScore](KingdomWarsCityLogic* c) {
    auto it = gScore.find(c);
    return it == gScore.end() ? INT_MAX : it->second;
  };
  gScore[start] = 0;
  open.insert({0, start->cityIndex, start});
  while (!open.empty()) {
    KingdomWarsCityLogic* current = std::get<2>(*open.begin());
    open.erase(open.begin());
    // Tested when the goal leaves the set, not when it is first reached, since only then is its
    // cost final.
    if (current == goal) return ReconstructPath(cameFrom, current);
    const int here = cost(current);
    for (KingdomWarsCityLogic* n : current->nearCity) {
      // Negative steps count as 0, because the search is right only if no link lowers the cost.
      const int candidate = here + std::max(0, n->StepNum());
      const int old = cost(n);
      // An equal cost keeps the earlier predecessor. The start has cost 0 and so never gains one,
      // which is what ends the walk in ReconstructPath.
      if (old <= candidate) continue;
      cameFrom[n] = current;
      // The old entry is found by its old cost, so it must go before the new cost is stored. A
      // city queued at 7 and now reached at 5 is taken out as 7 and put back as 5.
      if (old != INT_MAX) open.erase({old, n->cityIndex, n});
      gScore[n] = candidate;
      open.insert({candidate, n->cityIndex, n});
    }
  }
  return std::nullopt;
}

std::vector<KingdomWarsCityLogic*> KingdomWarsAI::ReconstructPath(
    const std::map<KingdomWarsCityLogic*, KingdomWarsCityLogic*>& cameFrom, KingdomWarsCityLogic* current) {
  std::vector<KingdomWarsCityLogic*> path;
  // Walks back until a city has no predecessor, which is the start, and leaves that one out. For S
  // to A to G it collects G, A and the reversal gives A, G.
  for (auto it = cameFrom.find(current); it != cameFrom.end(); it = cameFrom.find(current)) {
    path.push_back(current);
    current = it->second;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

void KingdomWarsAI::StandIn(int seat, GameAIType level) {
  KingdomWarsManager* manager = KingdomWarsManager::Instance();
  if (manager == nullptr) return;
  KingdomWarsAI* ai = ComputerSeat::AttachSeat<KingdomWarsAI>(manager->gameObject(), seat);
  // Read before InitAI, which clears isGaming. A side that was acting, or one added while the
  // match runs, starts at once; otherwise it stays idle until StartAI is called.
  const bool wasActing = ai->isGaming;
  ai->InitAI(seat, level);
  if (wasActing || manager->IsGaming()) ai->StartAI();
  manager->AddStandIn(ai);
}

}  // namespace Vorn::Main

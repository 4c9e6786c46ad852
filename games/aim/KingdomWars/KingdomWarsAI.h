#pragma once
// A KingdomWars computer side, carried on the manager's object. At Easy, Medium and Hard it sends a
// random frontline city against a random foreign neighbour and moves soldiers from a random inner
// city to a random frontline city, every 3, 2 or 1 s. At Extra it orders every one of its cities
// about once a second, steering towards the centre along lowest-cost paths over the city links.
// Every order goes through KingdomWarsCityLogic::AttackCity, which refuses what the rules forbid.
#include <map>
#include <optional>
#include <vector>

#include "match/MatchEnums.h"
#include "match/kit/ComputerSeat.h"

namespace Vorn::Main {

class KingdomWarsCityLogic;

class KingdomWarsAI : public ComputerSeat {
 public:
  void InitAI(int playerIndex, GameAIType gameAIType);
  // Acting from now with every timer at 0; StopAI stops it.
  void StartAI();
  void StopAI() { isGaming = false; }
  void Update() override;

  KingdomWarsCityLogic* GetAttackCity() const;
  void FrontlineAttack();
  void RearAttack();
  void ExtraAttack();

  // The cities after `start` up to `goal` along the cheapest path (entering a city costs its
  // StepNum; equal costs are settled by cityIndex, so a map always gives the same path); empty when
  // start is the goal, none when the goal cannot be reached.
  static std::optional<std::vector<KingdomWarsCityLogic*>> FindLowestCostPath(KingdomWarsCityLogic* start,
                                                                              KingdomWarsCityLogic* goal);
  static std::vector<KingdomWarsCityLogic*> ReconstructPath(
      const std::map<KingdomWarsCityLogic*, KingdomWarsCityLogic*>& cameFrom, KingdomWarsCityLogic* current);
  // `city` is the first step of the cheapest path from `current` to the centre.
  bool CheckIsLowestCostPath(KingdomWarsCityLogic* current, KingdomWarsCityLogic* city) const;
  static KingdomWarsCityLogic* FindSupportCity(const std::vector<KingdomWarsCityLogic*>& frontList,
                                               KingdomWarsCityLogic* current);

  // Plays human seat `seat` at `level` in the running match (the benchmark's and the balance tool's
  // stand-in); the seat's results stay a person's.
  static void StandIn(int seat, GameAIType level);

  int playerIndex() const { return _playerIndex; }
  GameAIType level() const { return _gameAIType; }
  bool acting() const { return isGaming; }
  float frontlineInterval() const { return _frontlineIntervel; }
  float extraInterval() const { return _extraIntervel; }

 protected:
  void OnRetire() override { isGaming = false; }

 private:
  std::vector<KingdomWarsCityLogic*> OwnCities() const;

  GameAIType _gameAIType = GameAIType::Easy;
  int _playerIndex = 0;
  float _frontlineAttackTime = 0;
  float _frontlineIntervel = 3;
  float _rearAttackTime = 0;
  float _rearIntervel = 3;
  float _extraAttackTime = 0;
  float _extraIntervel = 3;
  bool isGaming = false;
};

}  // namespace Vorn::Main

#pragma once
// The computer steering of a MonsterRush hero. It reads the arena on a 5 x 5 grid of cells round
// the centre (spacing 1, lane k on grid line k): at each monster spawn the lanes of the spawn's
// sides become dangerous and, 2.5 s later, so do the cells beside the monsters of earlier spawns
// still on the field; then a roll weighted by difficulty picks the nearest safe cell, a random
// safe cell or a random point on the diagonal, and the hero walks straight there.
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/arena/common/ArenaSteering.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

struct MonsterAICell {
  int x = 0;  // -2 to 2, world x
  int y = 0;  // -2 to 2, world z
  bool isSafe = false;
  float dis = 0;  // the last distance measured to it
};

class MonsterRushAI : public ArenaSteering {
 public:
  static constexpr float decisionDelay = 2.5f;  // seconds from a spawn to the decision it asks for
  static constexpr float arrived = 0.1f;        // nearer than this to the target, the hero stands

  // Plays a human seat of the running match at that level (benchmarks and seeded tests): the
  // seat's hero takes it as its steering and the manager hands it the spawns; the seat stays a
  // human one for the rules.
  static MonsterRushAI* StandIn(int playerIndex, GameAIType level);

  void InitAI(GameAIType gameAIType, int playerindex);
  // A spawn: the sides in spawn order, the lanes of each side in the same order, the ids of the
  // new monsters.
  void UpdateAI(const std::vector<int>& sideList, const std::vector<std::vector<int>>& monsterList,
                const std::vector<int>& newMonster);
  // The decision: marks the cells beside earlier monsters and picks a target by the roll.
  void UpdateAI();
  void ClearDangerousCell();
  // Marks the lanes of one side: sides 0 and 2 walk along z on x lanes, 1 and 3 along x on z lanes.
  void AddDangerousCell(int posIndex, const std::vector<int>& monsterPos);
  void OnGameEnd() override;
  void Update() override;

  const std::vector<MonsterAICell>& cells() const { return _safeCell; }
  const MonsterAICell* Cell(int x, int y) const;
  engine::Vector3 targetPosition() const { return _targetPosition; }
  bool decisionPending() const { return _updateAI; }
  float decisionTime() const { return _updateAITime; }

  float nearlySafeCell = 60;
  float SafeCell = 90;
  float nearlySafe = 100;

 private:
  MonsterAICell* FindCell(int x, int y);
  void MarkUnsafe(int x, int y);
  engine::Vector3 CellPoint(const MonsterAICell& cell) const;

  float _cellInterval = 1;  // the manager's lane spacing
  engine::Vector3 _targetPosition{0, 0, 0};
  std::vector<MonsterAICell> _safeCell;
  std::vector<int> _newMonsterList;
  float _updateAITime = 0;
  bool _updateAI = false;
  GameAIType _aIType = GameAIType::NotAI;
  int _playerIndex = 0;
};

}  // namespace Vorn::Main

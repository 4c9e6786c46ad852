#pragma once
// Result rows of the two usual endings, so a game only says who is where:
//
// - By survival (RevolverDuel, MonsterRush, BumperCars): SurvivalRanking keeps the seats in the
//   order they registered and the order in which they went out, answers the end test (everyone
//   still in is of one team, or no human is left) and ranks: seats out in their order, then seats
//   still in by registration. With teams (two against two) a seat of the winning team ranks 1 and
//   wins whether it is out or not, the others rank 2; otherwise the seats out count down from the
//   number of seats (the first out ranks last) and the seats still in rank 1, 2, ... with only
//   rank 1 winning. Scores are times in whole milliseconds (truncated): a seat out scores its time
//   in the match, a seat still in the bonus (BaseGamingManager::_winAddTime) plus the match time;
//   with teams, a game may have the out seats of the winning team score the match time.
// - By score (Realty, Pool, WhackAMole, Coloring, FlipCow): RankByScore, highest first, equal
//   scores keep the order given (give the seats in seat order and ties rank by seat), ranks 1..n,
//   rank 1 alone wins unless every seat does. Two sides by their shared score (two against two):
//   RankSidesByScore, the side ahead first, a tie to the first side.
#include <vector>

#include "match/GameResultData.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class SurvivalRanking {
 public:
  struct Seat {
    int playerIndex = 0;
    int teamIndex = 0;
    GameAIType aiType = GameAIType::NotAI;
  };
  struct Scoring {
    float startTime = 0;  // game time at the match start
    float now = 0;        // game time at the end
    int winAddTime = 1000;
    int seatCount = 0;  // seats of the match: the first seat out ranks this
    bool teams = false;
    int winTeam = 0;
    // With teams: a seat of the winning team that is out scores the match time instead of its
    // time in the match (BumperCars).
    bool outWinnersScoreMatchTime = false;
  };

  // A seat registered again keeps its place and takes the new team and difficulty.
  void Register(int playerIndex, int teamIndex, GameAIType aiType);
  void ClearSeats() { seats_.clear(); }
  // A new match: every seat is in again.
  void ClearOut() { out_.clear(); }

  // Records the seat as out at `time`; false when it was out already.
  bool SetOut(int playerIndex, float time);
  bool IsOut(int playerIndex) const;
  // Seats out, first out first.
  std::vector<int> OutOrder() const;
  const std::vector<Seat>& seats() const { return seats_; }

  // True when the seats still in are all of one team or all computer players (also when none is
  // in); `winTeam` is then the team of the first seat still in, 0 when none is.
  bool IsDecided(int& winTeam) const;
  std::vector<GameResultData> Results(const Scoring& scoring) const;

 private:
  struct Out {
    int playerIndex;
    float time;
  };
  const Seat* Find(int playerIndex) const;
  std::vector<Seat> seats_;
  std::vector<Out> out_;
};

struct ScoreEntry {
  int playerIndex = 0;
  int score = 0;
  GameAIType aiType = GameAIType::NotAI;
};

// Rows ranked by score as described above; every row has scoreType Score.
std::vector<GameResultData> RankByScore(const std::vector<ScoreEntry>& entries, bool everyoneWins = false);

// Two sides, each with one score for all its seats: the rows of the side with the higher score
// (rank 1, winning), then the other's (rank 2, losing), each side's seats in the order given and
// scoring their side's score; on equal scores the first side wins. Every row has scoreType Score.
struct SideScore {
  int score = 0;
  std::vector<ScoreEntry> seats;  // each seat's playerIndex and aiType (their score is ignored)
};
std::vector<GameResultData> RankSidesByScore(const SideScore& first, const SideScore& second);

// Seconds as whole milliseconds, truncated, as time scores are kept (see the .cpp on float slack).
int ScoreMilliseconds(float seconds);

}  // namespace Vorn::Main

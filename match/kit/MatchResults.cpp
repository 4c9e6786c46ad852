/*
 * Turns the state at the end of a match into result rows, by survival or by score. For survival,
 * seats are registered first, SetOut records who leaves and when, IsDecided tests for the end, and
 * Results joins both lists into rows. The score rankings keep no state and work only on the
 * entries passed in.
 */
#include "match/kit/MatchResults.h"

#include <algorithm>

namespace Vorn::Main {

// For example, 2.3f is stored slightly below 2.3, giving about 2299.99995; the slack lifts it to
// about 2300.05, which truncates to 2300 rather than 2299.
int ScoreMilliseconds(float seconds) {
  // Game times are floats, so the same frame-counted duration comes out a hair below its whole
  // millisecond at some match start times; a tenth of a millisecond of slack keeps the truncation
  // the same whenever the match started (frame-based durations never fall in that tenth).
  return static_cast<int>(static_cast<double>(seconds) * 1000.0 + 0.1);
}

void SurvivalRanking::Register(int playerIndex, int teamIndex, GameAIType aiType) {
  for (Seat& seat : seats_) {
    if (seat.playerIndex == playerIndex) {
      seat = Seat{playerIndex, teamIndex, aiType};
      return;
    }
  }
  seats_.push_back(Seat{playerIndex, teamIndex, aiType});
}

const SurvivalRanking::Seat* SurvivalRanking::Find(int playerIndex) const {
  for (const Seat& seat : seats_) {
    if (seat.playerIndex == playerIndex) return &seat;
  }
  return nullptr;
}

bool SurvivalRanking::SetOut(int playerIndex, float time) {
  // The first time counts: a second report for the same seat changes neither its time nor its
  // place in the order.
  if (IsOut(playerIndex)) return false;
  out_.push_back(Out{playerIndex, time});
  return true;
}

bool SurvivalRanking::IsOut(int playerIndex) const {
  return std::any_of(out_.begin(), out_.end(), [playerIndex](const Out& o) { return o.playerIndex == playerIndex; });
}

std::vector<int> SurvivalRanking::OutOrder() const {
  std::vector<int> order;
  for (const Out& o : out_) order.push_back(o.playerIndex);
  return order;
}

bool SurvivalRanking::IsDecided(int& winTeam) const {
  bool allComputer = true, oneTeam = true, any = false;
  winTeam = 0;
  for (const Seat& seat : seats_) {
    if (IsOut(seat.playerIndex)) continue;
    // The first seat still in sets the team that the later ones are compared with, so this must
    // run before the oneTeam test. With no seat in, both flags keep their initial true and the
    // match counts as decided with winTeam 0.
    if (!any) winTeam = seat.teamIndex;
    any = true;
    allComputer &= seat.aiType != GameAIType::NotAI;
    oneTeam &= seat.teamIndex == winTeam;
  }
  return allComputer || oneTeam;
}

std::vector<GameResultData> SurvivalRanking::Results(const Scoring& scoring) const {
  std::vector<GameResultData> rows;
  auto row = [](int playerIndex, const Seat* seat, int rank, bool win, int score) {
    GameResultData r;
    r.playerIndex = playerIndex;
    r.rankid = rank;
    r.isWin = win;
    r.scoreType = GameScoreType::Time;
    r.playerScore = score;
    r.aiType = seat != nullptr ? seat->aiType : GameAIType::NotAI;
    return r;
  };
  // Without teams, this counts down over the seats out while livingRank counts up from 1. With
  // seatCount 4 and two seats out, those get 4 and 3 and the living get 1 and 2; the ranks meet
  // without gap or overlap only if seatCount equals the number of registered seats.
  int rank = scoring.seatCount;
  for (const Out& o : out_) {
    const Seat* seat = Find(o.playerIndex);
    int score = ScoreMilliseconds(o.time - scoring.startTime);
    if (scoring.teams) {
      // A seat that went out without being registered has no team, so it ranks as a loser here and
      // its row carries NotAI.
      bool won = seat != nullptr && seat->teamIndex == scoring.winTeam;
      if (won && scoring.outWinnersScoreMatchTime) score = ScoreMilliseconds(scoring.now - scoring.startTime);
      rows.push_back(row(o.playerIndex, seat, won ? 1 : 2, won, score));
    } else {
      rows.push_back(row(o.playerIndex, seat, rank--, false, score));
    }
  }
  int livingRank = 1;
  // The bonus is added after the conversion, so it is in milliseconds: 1000 on a 60 second match
  // gives 61000.
  int livingScore = scoring.winAddTime + ScoreMilliseconds(scoring.now - scoring.startTime);
  for (const Seat& seat : seats_) {
    if (IsOut(seat.playerIndex)) continue;
    if (scoring.teams) {
      rows.push_back(row(seat.playerIndex, &seat, 1, true, livingScore));
    } else {
      rows.push_back(row(seat.playerIndex, &seat, livingRank, livingRank == 1, livingScore));
      ++livingRank;
    }
  }
  return rows;
}

std::vector<GameResultData> RankByScore(const std::vector<ScoreEntry>& entries, bool everyoneWins) {
  std::vector<ScoreEntry> sorted = entries;
  // Stability is what keeps ties in the given order: scores 5, 9, 5 rank the second entry 1, the
  // first 2 and the third 3.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
  std::vector<GameResultData> rows;
  for (size_t k = 0; k < sorted.size(); ++k) {
    GameResultData r;
    r.rankid = static_cast<int>(k) + 1;
    r.isWin = everyoneWins || k == 0;
    r.playerIndex = sorted[k].playerIndex;
    r.scoreType = GameScoreType::Score;
    r.playerScore = sorted[k].score;
    r.aiType = sorted[k].aiType;
    rows.push_back(r);
  }
  return rows;
}

std::vector<GameResultData> RankSidesByScore(const SideScore& first, const SideScore& second) {
  // The strict comparison leaves a tie with the first side.
  const bool secondAhead = first.score < second.score;
  const SideScore& winner = secondAhead ? second : first;
  const SideScore& loser = secondAhead ? first : second;
  std::vector<GameResultData> rows;
  for (const SideScore* side : {&winner, &loser}) {
    const bool won = side == &winner;
    for (const ScoreEntry& seat : side->seats) {
      GameResultData r;
      r.rankid = won ? 1 : 2;
      r.isWin = won;
      r.playerIndex = seat.playerIndex;
      r.scoreType = GameScoreType::Score;
      r.playerScore = side->score;
      r.aiType = seat.aiType;
      rows.push_back(r);
    }
  }
  return rows;
}

}  // namespace Vorn::Main

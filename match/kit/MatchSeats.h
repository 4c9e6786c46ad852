#pragma once
// The seats of a match, in seat order: the mode's people first (seats 1..n), then the computer
// seats at the match's level. Every game builds its seats from this list:
//
//   for (const Seat& s : MatchSeats(*cacheGamingData)) { data->playerIndex = s.index; ... }
//
// By default the list holds the mode's people plus the match's opponent count (`gameAINum`); a
// game whose field has a fixed number of places gives the count itself. In two against two the
// teams alternate (seats 1 and 3 against 2 and 4) unless the game pairs seats by halves (1 and 2
// against 3 and 4); in the other modes every seat is its own team.
#include <utility>
#include <vector>

#include "match/GamingData.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

struct Seat {
  int index = 0;  // 1-based player index
  int team = 0;
  GameAIType aiType = GameAIType::NotAI;
  bool computer() const { return aiType != GameAIType::NotAI; }
};

class MatchSeats {
 public:
  enum class Pairing { Alternate, Halves };
  static constexpr int kOpponentCount = -1;

  // The seats of `data`: `seatCount` of them (the people plus `gameAINum` by default).
  explicit MatchSeats(const GamingData& data, int seatCount = kOpponentCount);

  // The computer seats at `level` in place of the match's difficulty. On a temporary (the range of
  // a for loop) these return the list itself, so it lives as long as the loop.
  MatchSeats& Level(GameAIType level) &;
  MatchSeats Level(GameAIType level) && { return std::move(Level(level)); }
  // Two against two paired by halves.
  MatchSeats& Pair(Pairing pairing) &;
  MatchSeats Pair(Pairing pairing) && { return std::move(Pair(pairing)); }

  std::vector<Seat>::const_iterator begin() const { return seats_.begin(); }
  std::vector<Seat>::const_iterator end() const { return seats_.end(); }
  int size() const { return static_cast<int>(seats_.size()); }
  int humans() const { return humans_; }

 private:
  void Build();
  PlayerCountType mode_;
  GameAIType level_;
  int count_;
  int humans_;
  Pairing pairing_ = Pairing::Alternate;
  std::vector<Seat> seats_;
};

}  // namespace Vorn::Main

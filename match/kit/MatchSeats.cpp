/*
 * Builds the seat list from the match data and rebuilds it whenever the level or pairing changes.
 * Each rebuild starts from the stored settings, so Level and Pair can be called in either order.
 */
#include "match/kit/MatchSeats.h"

#include "match/GameCommonUtils.h"

namespace Vorn::Main {

MatchSeats::MatchSeats(const GamingData& data, int seatCount)
    : mode_(data.playerCountType),
      level_(data.gameAIType),
      count_(seatCount),
      humans_(GameCommonUtils::GetRealPlayerCount(data.playerCountType)) {
  // One person with gameAINum 3 makes four seats. A count given explicitly is the total, people
  // included.
  if (count_ == kOpponentCount) count_ = humans_ + data.gameAINum;
  Build();
}

MatchSeats& MatchSeats::Level(GameAIType level) & {
  level_ = level;
  Build();
  return *this;
}

MatchSeats& MatchSeats::Pair(Pairing pairing) & {
  pairing_ = pairing;
  Build();
  return *this;
}

void MatchSeats::Build() {
  seats_.clear();
  const bool teams = mode_ == PlayerCountType::TwoPlayerVsTwoPlayer;
  for (int seat = 1; seat <= count_; ++seat) {
    int team = GameCommonUtils::GetTeamIDByPlayerIndex(seat, mode_);
    // Halves replaces the team only in two against two: seats 1 and 2 get team 1, later seats team
    // 2.
    if (teams && pairing_ == Pairing::Halves) team = seat <= 2 ? 1 : 2;
    seats_.push_back({seat, team, seat <= humans_ ? GameAIType::NotAI : level_});
  }
}

}  // namespace Vorn::Main

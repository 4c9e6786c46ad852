#pragma once
// The all-computer match benchmark that every game registers into. A game gives its id, the modes
// to play, the level of its computer players and how a human seat is played by a stand-in; the
// benchmark plays that match through the real match loop (the gaming procedure, the countdown, the
// game's manager, restarted whenever it ends) and reports simulated game seconds per wall-clock
// second. A game registers in a file of its own in this folder:
//
//   static const ComputerMatchRegistration kRevolverDuel{{GameID::RevolverDuel, {...}, ...}};
#include <functional>
#include <string>
#include <vector>

#include "match/MatchEnums.h"

namespace Vorn::Main {

struct ComputerMatchGame {
  struct Mode {
    PlayerCountType mode;
    int computers;  // computer seats after the human ones
  };
  GameID gameID;
  std::vector<Mode> modes;
  GameAIType level = GameAIType::Hard;
  std::function<void()> registerGame;
  std::function<void()> unregisterGame;
  // Makes a stand-in play human seat `seat` of the match just entered or restarted (called again
  // after every restart, so it must take a seat it already plays without harm).
  std::function<void(int seat, GameAIType level)> playHumanSeat;
};

struct ComputerMatchRegistration {
  explicit ComputerMatchRegistration(ComputerMatchGame game);
};

}  // namespace Vorn::Main

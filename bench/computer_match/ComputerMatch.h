#pragma once
// The all-computer match benchmark that every game registers into. A game gives its id, the modes
// to play, the level of its computer players and how a human seat is played by a stand-in; the
// benchmark runs the program itself (app/ProgramSession, headless, as `partyplay --play`: the
// start-up, the menus, the match forms and the game), plays the match with every human seat taken
// by a stand-in, restarts it whenever it ends, and reports simulated game seconds per wall-clock
// second over match time only (from each match's start to its end; the restarts' countdowns left
// out). For the first mode it also runs the program exactly as
//   partyplay --headless --play <game> --mode <mode> --difficulty <level> --opponents <n> --seconds 600
// does (the human seat left alone), its frames timed apart as match and post-match time, so its
// in-match figure can be compared with the benchmark's. A game registers in a file
// of its own in this folder:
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
  // Makes a stand-in play human seat `seat` of the match just entered or restarted (called again
  // after every restart, so it must take a seat it already plays without harm).
  std::function<void(int seat, GameAIType level)> playHumanSeat;
};

struct ComputerMatchRegistration {
  explicit ComputerMatchRegistration(ComputerMatchGame game);
};

}  // namespace Vorn::Main

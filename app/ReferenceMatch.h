#pragma once
// One match of a game played through the program session (headless, as `partyplay --play` does),
// with the people's seats taken by a reference player: idle (never touches), blind (the game
// descriptor's `blind` line: a steady rhythm or a fixed circle, never looking) or the game's own
// stand-in at Medium. Each match is a fresh session on its own seed, so it can be played again.
// The balance tool (bench/balance) plays many; the program tests play a few.
#include <functional>
#include <string>

#include "match/MatchEnums.h"

namespace Vorn::Main {

struct GameDescriptor;

class ReferenceMatch {
 public:
  enum class Person { Idle, Blind, StandIn };
  static const char* Name(Person person);

  struct Request {
    const GameDescriptor* game = nullptr;
    PlayerCountType mode = PlayerCountType::OnePlayer;
    int computers = 0;
    int level = 2;  // a GameAIType value
    Person person = Person::Idle;
    int seed = 1;
    // Called after every frame of the match while it runs, to read what happens in it.
    std::function<void()> everyFrame;
  };

  // What a match gave: its length in game seconds (from the end of the countdown), whether it
  // ended within the game's limit, and the seats that won (bit k for seat k + 1).
  struct Outcome {
    float seconds = 0;
    bool started = false;
    bool ended = false;
    unsigned winners = 0;
    int progress = -1;  // the game's `progress` at the end, where it has one
  };

  // Plays the match in the save folder `saveDir` (emptied before and after).
  static Outcome Play(const Request& request, const std::string& saveDir);
};

}  // namespace Vorn::Main

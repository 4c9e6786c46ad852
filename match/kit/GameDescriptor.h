#pragma once
// What a game tells the program beside its row in the game table (`GamingComponent::GameTable()`):
// how it registers itself (templates, manager entity, HUD form) and how the all-computer match
// benchmark plays it. Each game defines one descriptor in its own folder, `<Game>Descriptor.cpp`,
// and being in the build is what registers it: the program registers every descriptor at start-up
// (`GameDescriptor::RegisterAll()`), and the benchmark plays every one. No list elsewhere names the
// games.
//
//   const GameDescriptor::Entry kRevolverDuel{{
//       .gameID = GameID::RevolverDuel,
//       .registerGame = RevolverDuelTemplates::Register,
//       .unregisterGame = RevolverDuelTemplates::Unregister,
//       .benchModes = {{PlayerCountType::OnePlayer, 3}},
//       .standIn = RevolverDuelAI::StandIn,
//       .blind = BlindPlay::Tapping(0.6f),
//       .matchLimit = 150,
//   }};
//
// The descriptor files are linked into the program as objects of their own (not from the games'
// library), so an entry nothing refers to is still there.
#include <functional>
#include <vector>

#include "match/MatchEnums.h"

namespace Vorn::Main {

struct GameDescriptor {
  struct Mode {
    PlayerCountType mode;
    int computers;  // computer seats after the human ones
  };

  GameID gameID{};
  // Registers the game's templates, manager entity and HUD forms; `unregisterGame` undoes it.
  std::function<void()> registerGame;
  std::function<void()> unregisterGame;
  // The modes the all-computer match benchmark plays, and the level of its computer seats.
  std::vector<Mode> benchModes;
  GameAIType benchLevel = GameAIType::Hard;
  // Run as the game is entered (before its manager is shown) and as it is left (after it is
  // hidden), for what the game sets beside its table row; none for most games.
  std::function<void()> enterGame{};
  std::function<void()> exitGame{};
  // Makes a computer player play human seat `seat` of the match just entered or restarted (called
  // again after every restart, so it must take a seat it already plays without harm).
  std::function<void(int seat, GameAIType level)> standIn;
  // How a person who never looks plays human seat `seat`: called every frame of the match with the
  // seconds since it started, it presses the seat's control at a steady rhythm or steers a fixed
  // circle (`BlindPlay`). The balance tool measures the game with it beside an idle person and the
  // stand-in.
  std::function<void(int seat, float seconds)> blind{};
  // How far the people got when a match ended, for a game without computer opponents whose length
  // says little of how well they played (VirusShooting: the waves started, as a cleared wave
  // starts the next at once). The balance tool reports its mean and checks that the one
  // stand-in gets less far as the level rises. None for most games.
  std::function<int()> progress{};
  // Game seconds within which every match must end, whoever plays it.
  float matchLimit = 180;
  // The rules wait for each person's move (a turn, an aim) with no clock: a match whose person never
  // touches never ends, and the balance tool leaves those out of its end check.
  bool waitsForPeople = false;

  // Adds a descriptor to the program's list (one static Entry per game).
  struct Entry {
    explicit Entry(GameDescriptor descriptor);
  };

  // Every game in the build, in game-id order.
  static const std::vector<GameDescriptor>& All();
  // The descriptor of a game id, or nullptr when the game is not in the build.
  static const GameDescriptor* Find(GameID gameID);
  // Registers every game of the build (the program's start-up), with its enter and exit hooks.
  static void RegisterAll();
  // Registers one game as RegisterAll does; false when it is not in the build.
  static bool Register(GameID gameID);
};

}  // namespace Vorn::Main

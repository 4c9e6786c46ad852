#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
  // Longest run --seconds takes (a year), and the largest window side.
  static constexpr double kMaxSeconds = 365.0 * 24 * 3600;
  static constexpr int kMinWindowSide = 64;
  static constexpr int kMaxWindowSide = 4096;

  bool headless = false;
  bool demo = false;  // headless run of the start-up and a computer-played match
  std::optional<double> seconds;
  std::optional<uint64_t> seed;
  std::string saveDir;
  std::string dataDir;
  std::string configFile;
  std::string scriptFile;
  std::string screenshotFile;
  std::string drawListFile;
  bool trace = false;
  int windowWidth = 720;
  int windowHeight = 1280;
  // Straight into a match after start-up.
  std::optional<int> playGameId;
  std::string playMode;
  std::optional<int> playDifficulty;
  std::optional<int> playOpponents;
  // The people's seats of the --play match played by the game's own stand-in at the match's
  // difficulty, at every start (as the computer-match benchmark plays them).
  bool standIn = false;
};

// Parses argv and checks each value on its own (ranges, names, files that must exist); on failure
// returns false with `error` set ("help" for --help). What depends on the data (the difficulties
// and opponent counts a game offers) is checked by CheckMatchRequest.
bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);
// The usage text: every option, the game ids with their names and the mode names.
std::string AppUsage();

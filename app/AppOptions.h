#pragma once
// The program's command line.
#include <optional>
#include <string>

struct AppOptions {
  bool headless = false;
  bool demo = false;  // headless run of the start-up and a computer-played match
  std::optional<double> seconds;
  std::optional<uint64_t> seed;
  std::string saveDir;
  std::string dataDir;
  std::string configFile;
  std::string scriptFile;
  std::string screenshotFile;
  bool trace = false;
  int windowWidth = 720;
  int windowHeight = 1280;
  // Straight into a match after start-up.
  std::optional<int> playGameId;
  std::string playMode;
  std::optional<int> playDifficulty;
  std::optional<int> playOpponents;
};

// Parses argv; on failure returns false with `error` set.
bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* AppUsage();

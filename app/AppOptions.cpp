#include "app/AppOptions.h"

#include <cstdlib>
#include <string_view>

namespace {

bool ToDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

bool ToInt(const std::string& s, long long& out) {
  char* end = nullptr;
  out = std::strtoll(s.c_str(), &end, 10);
  return !s.empty() && end && *end == '\0';
}

}  // namespace

const char* AppUsage() {
  return "usage: partyplay [--headless] [--seconds S] [--seed N] [--save-dir DIR] [--data DIR] [--trace]\n"
         "                 [--script FILE] [--screenshot FILE.png] [--config FILE] [--window WxH] [--demo]\n"
         "                 [--play GAMEID --mode PLAYERCOUNT [--difficulty N] [--opponents N]]\n";
}

bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    double d = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      if (!ToDouble(v, d) || d < 0) return error = "--seconds needs a number of seconds", false;
      o.seconds = d;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 0) return error = "--seed needs a whole number", false;
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--save-dir") {
      if (!value(o.saveDir)) return false;
    } else if (a == "--data") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--config") {
      if (!value(o.configFile)) return false;
    } else if (a == "--script") {
      if (!value(o.scriptFile)) return false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return false;
    } else if (a == "--window") {
      if (!value(v)) return false;
      size_t x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 64 || h < 64)
        return error = "--window needs WIDTHxHEIGHT", false;
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
    } else if (a == "--play") {
      if (!value(v)) return false;
      if (!ToInt(v, n)) return error = "--play needs a game id", false;
      o.playGameId = static_cast<int>(n);
    } else if (a == "--mode") {
      if (!value(o.playMode)) return false;
    } else if (a == "--difficulty") {
      if (!value(v)) return false;
      if (!ToInt(v, n)) return error = "--difficulty needs a number", false;
      o.playDifficulty = static_cast<int>(n);
    } else if (a == "--opponents") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 0) return error = "--opponents needs a number", false;
      o.playOpponents = static_cast<int>(n);
    } else if (a == "--help" || a == "-h") {
      error = "help";
      return false;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

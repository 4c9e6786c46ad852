/*
 * Turns the command line into an AppOptions and builds the help text. Arguments are read from left
 * to right straight into the caller's struct, each value checked as it is met, and the first bad
 * one ends the parse with a message. Rules that join several options run after the last argument,
 * so --mode may stand before --play. An option given twice keeps its later value, and after a
 * failure the struct still holds what was stored before it.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "match/MatchEnums.h"

namespace {

using Vorn::Main::GameID;
using Vorn::Main::PlayerCountType;

// Game ids run from 1 to this number; it bounds both the help list and --play. The --play message
// spells out 21 as text, so the two change together.
constexpr int kGameCount = 21;

// True when the whole string is a number: strtod stops at the first character it cannot use, so
// "1.5s" leaves end on the 's' and is refused. An empty string would leave end on the terminator
// and look fully read, hence the separate test. "inf" and "nan" pass here, so the caller has to
// rule them out.
bool ToDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

// A whole decimal number that fits in 64 bits.
bool ToInt(const std::string& s, long long& out) {
  const char* end = s.data() + s.size();
  // from_chars skips no spaces, takes no plus sign and reports overflow through ec. A leading
  // minus is accepted, so each caller checks the lower bound.
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return !s.empty() && ec == std::errc() && p == end;
}

// The modes a match can be entered in (WifiPlayer never is).
bool IsPlayableMode(const std::string& name) {
  for (int v = 1; v <= 5; ++v)
    if (Vorn::Main::ToString(static_cast<PlayerCountType>(v)) == name) return true;
  return false;
}

// "" when `path` is a file that can be read, else why not.
std::string FileProblem(const std::string& path) {
  std::error_code ec;
  // The error_code form reports a failure in ec instead of throwing. Links are followed, so a link
  // to a regular file passes, and a path whose status cannot be obtained counts as missing.
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return "does not exist";
  if (std::filesystem::is_directory(status)) return "is a folder, not a file";
  if (!std::filesystem::is_regular_file(status)) return "is not a regular file";
  return "";
}

}  // namespace

std::string AppUsage() {
  std::string text =
      "usage: partyplay [options]\n"
      "\n"
      "  --headless             run without a window, on a fixed 1/60 s step\n"
      "  --seconds S            stop after S seconds of game time (headless: default 10; window: no limit)\n"
      "  --seed N               seed of the game's random numbers\n"
      "  --save-dir DIR         folder of the player's settings and progress\n"
      "  --data DIR             folder of the game's data (tables, dictionaries, modules)\n"
      "  --trace                print one JSON line per event to stdout\n"
      "  --script FILE          timed input lines (tap, press, drag, lift, click, touch, stick, release)\n"
      "  --screenshot FILE.png  write the last frame as a PNG picture\n"
      "  --draw-list FILE.txt   write the last frame's draw list as text, one item a line\n"
      "  --config FILE          JSON object of configuration values to override\n"
      "  --window WxH           window (or headless picture) size, each side 64 to 4096\n"
      "  --demo                 headless start-up and a match the computer plays, in a save folder of its own\n"
      "  --play GAMEID          enter that game after start-up (needs --mode)\n"
      "  --mode MODE            the player count of --play\n"
      "  --difficulty N         the computer players' difficulty: 1 Easy, 2 Medium, 3 Hard, 4 Extra\n"
      "                         (only the levels the game offers)\n"
      "  --opponents N          the number of computer players (only the counts the game offers)\n"
      "  --stand-in             the people's seats of --play played by the computer at its difficulty\n"
      "  --help                 this text\n"
      "\n"
      "games:\n";
  // Ids below 10 get one more space so that the names line up in a column.
  for (int id = 1; id <= kGameCount; ++id)
    text += "  " + std::string(id < 10 ? " " : "") + std::to_string(id) + "  " +
            Vorn::Main::ToString(static_cast<GameID>(id)) + "\n";
  text += "\nmodes:\n";
  // The same range 1 to 5 as IsPlayableMode, so the help lists exactly the names --mode accepts.
  for (int v = 1; v <= 5; ++v) text += "  " + Vorn::Main::ToString(static_cast<PlayerCountType>(v)) + "\n";
  return text;
}

bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the value and moves i onto it, so the loop goes on after it. The
    // argument is taken whatever it looks like: in "--data --trace" the folder becomes "--trace"
    // and tracing stays off.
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
    } else if (a == "--stand-in") {
      o.standIn = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      // isfinite has to be there for "nan", which is neither below 0 nor above the limit and would
      // pass both comparisons. The comma expression sets the message and then returns false, a
      // form used throughout this function.
      if (!ToDouble(v, d) || !std::isfinite(d) || d < 0 || d > AppOptions::kMaxSeconds)
        return error = "--seconds needs a number of seconds from 0 to 31536000 (a year), not '" + v + "'", false;
      o.seconds = d;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      // The value goes through a signed 64-bit number, so the largest seed accepted is
      // 9223372036854775807 although the field is unsigned.
      if (!ToInt(v, n) || n < 0) return error = "--seed needs a whole number, not '" + v + "'", false;
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--save-dir") {
      if (!value(o.saveDir)) return false;
    } else if (a == "--data") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--config" || a == "--script") {
      // Both options share one check through this reference, which means the path is already
      // stored in the options when the file is found to be unusable.
      std::string& file = a == "--config" ? o.configFile : o.scriptFile;
      if (!value(file)) return false;
      if (std::string problem = FileProblem(file); !problem.empty())
        return error = a + " " + file + ": the file " + problem, false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return false;
    } else if (a == "--draw-list") {
      if (!value(o.drawListFile)) return false;
    } else if (a == "--window") {
      if (!value(v)) return false;
      // Splits at the first lower-case x: "720x1280" gives 720 and 1280, while "1x2x3" fails
      // because "2x3" is no whole number. The npos test has to come first, since npos + 1 wraps to
      // 0 and the height would be read from the whole string.
      size_t x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) ||
          w < AppOptions::kMinWindowSide || h < AppOptions::kMinWindowSide || w > AppOptions::kMaxWindowSide ||
          h > AppOptions::kMaxWindowSide)
        return error = "--window needs WIDTHxHEIGHT, each from 64 to 4096, not '" + v + "'", false;
      // The narrowing to int loses nothing, as both sides are known to lie within 64 to 4096 by
      // now.
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
    } else if (a == "--play") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 1 || n > kGameCount)
        return error = "--play needs a game id from 1 to 21 (see --help), not '" + v + "'", false;
      o.playGameId = static_cast<int>(n);
    } else if (a == "--mode") {
      if (!value(o.playMode)) return false;
      // The name must match exactly, capitals included; it is kept as text and turned into the
      // enum later.
      if (!IsPlayableMode(o.playMode))
        return error =
                   "--mode needs a mode name: OnePlayer, TwoPlayer, ThreePlayer, FourPlayer or "
                   "TwoPlayerVsTwoPlayer, not '" +
                   o.playMode + "'",
               false;
    } else if (a == "--difficulty") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 1 || n > 4)
        return error = "--difficulty needs 1 (Easy), 2 (Medium), 3 (Hard) or 4 (Extra), not '" + v + "'", false;
      o.playDifficulty = static_cast<int>(n);
    } else if (a == "--opponents") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 0 || n > 3)
        return error = "--opponents needs a number of computer players from 0 to 3, not '" + v + "'", false;
      o.playOpponents = static_cast<int>(n);
    } else if (a == "--help" || a == "-h") {
      // "help" is a marker for the caller, not a message. Parsing stops here, so later arguments
      // are not looked at, but a bad argument before --help is reported instead.
      error = "help";
      return false;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // These tests ask whether an optional was given, not whether it is non-zero: "--opponents 0"
  // without --play is refused too.
  if (o.playGameId && o.playMode.empty()) return error = "--play needs --mode", false;
  if (!o.playGameId && (!o.playMode.empty() || o.playDifficulty || o.playOpponents || o.standIn))
    return error = "--mode, --difficulty, --opponents and --stand-in go with --play", false;
  return true;
}

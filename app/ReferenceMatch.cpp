#include "app/ReferenceMatch.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "app/AppOptions.h"
#include "app/ProgramSession.h"
#include "engine/core/Engine.h"
#include "match/BaseGamingManager.h"
#include "match/GameCommonUtils.h"
#include "match/GamingComponent.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {

namespace {

BaseGamingManager* Manager() {
  GamingComponent* gaming = GamingComponent::Scene();
  return gaming != nullptr ? dynamic_cast<BaseGamingManager*>(gaming->curGameManager) : nullptr;
}
bool Gaming() { return Manager() != nullptr && Manager()->IsGaming(); }

// The command line of the match, read by the program's own parser.
AppOptions OptionsOf(const ReferenceMatch::Request& r, const std::string& saveDir) {
  std::vector<std::string> args = {"partyplay",    "--headless",
                                   "--seed",       std::to_string(r.seed),
                                   "--save-dir",   saveDir,
                                   "--play",       std::to_string(static_cast<int>(r.game->gameID)),
                                   "--mode",       ToString(r.mode),
                                   "--difficulty", std::to_string(r.level),
                                   "--opponents",  std::to_string(r.computers)};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, error))
    std::fprintf(stderr, "reference match: the command line: %s\n", error.c_str());
  return options;
}

}  // namespace

const char* ReferenceMatch::Name(Person person) {
  return person == Person::Idle ? "idle" : person == Person::Blind ? "blind" : "stand-in";
}

ReferenceMatch::Outcome ReferenceMatch::Play(const Request& r, const std::string& saveDir) {
  std::error_code ec;
  std::filesystem::remove_all(saveDir, ec);
  Outcome out;
  ProgramSession session(OptionsOf(r, saveDir), VORN_SOURCE_DATA_DIR);
  // The start-up, the home form, the game entered from it and the countdown.
  bool running = session.Start() == 0;
  for (int i = 0; running && i < 60 * 60 && !Gaming(); ++i) running = session.Step();
  out.started = running && Gaming();
  if (out.started) {
    const GameDescriptor& game = *r.game;
    const int people = GameCommonUtils::GetRealPlayerCount(r.mode);
    // A person starts a moment after the match does, 0 to 1 s, drawn from the seed by a generator
    // of its own (the game's draws are left as they are): in a game whose rules draw nothing at
    // random this is all the seeds change.
    std::mt19937 reaction(static_cast<unsigned>(r.seed));
    const int start = std::uniform_int_distribution<int>(0, 59)(reaction);
    const int limit = static_cast<int>(game.matchLimit / engine::Engine::kFrameSeconds);
    int frames = 0;
    while (frames < limit) {
      if (frames == start && r.person == Person::StandIn)
        for (int seat = 1; seat <= people; ++seat) game.standIn(seat, GameAIType::Medium);
      if (frames >= start && r.person == Person::Blind && game.blind)
        for (int seat = 1; seat <= people; ++seat)
          game.blind(seat, static_cast<float>((frames - start) * engine::Engine::kFrameSeconds));
      if (!session.Step()) break;
      ++frames;
      if (!Gaming()) {
        out.ended = true;
        for (const GameResultData& row : Manager()->GetGameResults())
          if (row.isWin && row.playerIndex >= 1 && row.playerIndex <= 8) out.winners |= 1u << (row.playerIndex - 1);
        if (game.progress) out.progress = game.progress();
        break;
      }
      if (r.everyFrame) r.everyFrame();
    }
    out.seconds = static_cast<float>(frames * engine::Engine::kFrameSeconds);
  }
  session.Finish(0);
  session.Close();
  std::filesystem::remove_all(saveDir, ec);
  return out;
}

}  // namespace Vorn::Main

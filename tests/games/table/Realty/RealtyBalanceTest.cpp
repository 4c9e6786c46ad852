// Seeded matches on the packaged tuning: seat 1 played by a stand-in that taps its die and buys
// whenever asked, against three Hard computers. Every match ends within fifteen minutes, each
// computer seat wins some, and the rules a match is made of all come up.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "RealtyFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "games/table/Realty/RealtyAI.h"

namespace Vorn::Main {
namespace {

class RealtyBalance : public RealtyFixture {
 protected:
  bool WithCamera() const override { return false; }
  RealtyTuning Tuning() const override { return RealtyTuning::Load(); }
  void SetUp() override {
    RealtyFixture::SetUp();
    engine::Trace::Enable(true);
    engine::Trace::SetSink([this](const std::string& line) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_discarded() && j.value("ev", "") == "realty") ++rules[j.value("what", "")];
    });
  }
  void TearDown() override {
    engine::Trace::SetSink(nullptr);
    engine::Trace::Enable(false);
    RealtyFixture::TearDown();
  }
  std::map<std::string, int> rules;  // how often each rule took effect, over every match
};

TEST_F(RealtyBalance, MatchesEndEveryComputerSeatWinsSomeAndEveryRuleComesUp) {
  constexpr uint32_t kSeeds = 10;
  std::map<int, int> wins;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    engine::Random::InitState(seed);
    ends = 0;
    StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
    RealtyAI::StandIn(1, GameAIType::Hard);
    bool ended = StepUntil(
        [&] {
          // The ads the events ask for are watched to the end, as the desktop's native layer does.
          while (!adAnswers.empty()) {
            MatchServices::AdCallback answer = adAnswers.back();
            adAnswers.pop_back();
            answer({ads.back().second, MatchServices::CALL_SUCCESS});
          }
          return ends > 0;
        },
        900);
    ASSERT_TRUE(ended) << "seed " << seed << " still runs after 15 minutes";
    ASSERT_FALSE(manager()->GetGameResults().empty());
    ++wins[manager()->GetGameResults().front().playerIndex];
    gaming->ExitGame();
  }
  for (int seat = 2; seat <= 4; ++seat) EXPECT_GE(wins[seat], 1) << "computer seat " << seat << " never won";
  for (const char* rule : {"buy", "upgrade", "toll", "event", "prop"}) EXPECT_GT(rules[rule], 0) << rule;
}

}  // namespace
}  // namespace Vorn::Main

// The computer seat's choices (its die, its weighted roll) and the tuning file it plays from.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RealtyFixture.h"
#include "engine/core/Log.h"
#include "games/table/Realty/RealtyAI.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {
namespace {

// The built-in board's squares by index in walking order.
constexpr size_t kPlot = 1, kThirdPlot = 2, kFreePlot = 4, kGoodLuck = 5, kOtherPlot = 7, kBadLuck = 8, kStart4 = 6;

// Tests which die face a computer seat picks, by giving ChooseFace hand-made lists of squares, and
// how a tuning text is taken or refused. SetUp gives one plot to seat 3 and one to seat 1, so the
// board offers bad, own and free ground from seat 1's point of view. The lists need not follow the
// board's order. The later tests use none of this: one rolls with zero weights, the other parses
// spoilt copies of the packaged file.
class RealtyComputer : public RealtyFixture {
 protected:
  void SetUp() override {
    RealtyFixture::SetUp();
    StartMatch(PlayerCountType::FourPlayer);
    // Another seat's plot is bad ground for seat 1, whose choices are tested. Its own plot is not,
    // and becomes the goal when money is short.
    Square(kOtherPlot)->BuyPlotItem(3);
    Square(kThirdPlot)->BuyPlotItem(1);  // seat 1's own
  }
  // The entry at index k is what face k + 1 would reach, and a square may appear more than once.
  std::vector<RealtyMapPlotItem*> Ahead(std::initializer_list<size_t> squares) const {
    std::vector<RealtyMapPlotItem*> ahead;
    for (size_t s : squares) ahead.push_back(Square(s));
    return ahead;
  }
};

TEST_F(RealtyComputer, UsesItsDieOnlyWhenHalfOrMoreButNotAllOfTheSquaresAheadAreBad) {
  struct Case {
    const char* what;
    std::vector<size_t> ahead;
    int score, face;
  };
  // A face is the index plus one, and 0 means the die is kept. In the first case 3 of 6 squares
  // are bad, which is half, so the die is used and good luck at index 4 gives face 5. Two bad
  // squares are too few, and with six there is nothing to aim for.
  const std::vector<Case> cases = {
      {"three bad, good luck fifth", {kOtherPlot, kBadLuck, kOtherPlot, kFreePlot, kGoodLuck, kFreePlot}, 2000, 5},
      {"all bad", {kOtherPlot, kBadLuck, kOtherPlot, kBadLuck, kBadLuck, kOtherPlot}, 2000, 0},
      {"two bad", {kOtherPlot, kBadLuck, kFreePlot, kFreePlot, kGoodLuck, kFreePlot}, 2000, 0},
      {"short of the price, own plot third",
       {kOtherPlot, kBadLuck, kThirdPlot, kBadLuck, kFreePlot, kFreePlot},
       150,
       3},
      {"able to buy, free plot fifth", {kOtherPlot, kBadLuck, kThirdPlot, kBadLuck, kFreePlot, kFreePlot}, 500, 5},
      {"no good luck: a start square", {kBadLuck, kBadLuck, kBadLuck, kStart4, kFreePlot, kFreePlot}, 2000, 4},
  };
  for (const Case& c : cases) {
    std::vector<RealtyMapPlotItem*> ahead;
    for (size_t s : c.ahead) ahead.push_back(Square(s));
    // The 200 is the price the score is held against: 150 cannot buy, so the own plot at face 3 is
    // chosen, while 500 can, so the free plot at face 5 is.
    EXPECT_EQ(RealtyAI::ChooseFace(ahead, 1, c.score, 200), c.face) << c.what;
  }
  // A bomb counts as bad; a roadblock on the next square stops any roll there: the die is kept.
  Square(kFreePlot)->AddProp(RealtyPropType::Boom);
  // The bombed plot, bad luck and the other seat's plot make 3 of 6, so the die is used for good
  // luck at face 4.
  EXPECT_EQ(RealtyAI::ChooseFace(Ahead({kFreePlot, kBadLuck, kOtherPlot, kGoodLuck, kPlot, kPlot}), 1, 2000, 200), 4);
  Square(kPlot)->AddProp(RealtyPropType::Roadblock);
  EXPECT_EQ(RealtyAI::ChooseFace(Ahead({kPlot, kBadLuck, kOtherPlot, kBadLuck, kGoodLuck, kFreePlot}), 1, 2000, 200),
            0);
  // A roadblock further on limits the reach to its square.
  EXPECT_EQ(RealtyAI::ChooseFace(Ahead({kBadLuck, kOtherPlot, kPlot, kGoodLuck, kFreePlot, kFreePlot}), 1, 2000, 200),
            3);
}

// With the Hard weights all zero, a weighted draw has a total of 0 and no face to prefer.
class RealtyZeroWeights : public RealtyFixture {
  RealtyTuning Tuning() const override {
    RealtyTuning t;
    t.hardWeight = {0, 0, 0, 0, 0, 0, 0};
    return t;
  }
};

TEST_F(RealtyZeroWeights, AComputerWhoseFacesAllWeighNothingRollsAnEvenDie) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  RealtyAI::StandIn(1, GameAIType::Hard);
  ASSERT_TRUE(
      StepUntil([&] { return manager()->CurrentPlayer() != nullptr && manager()->CurrentPlayer()->IsComputer(); }, 30));
  std::set<int> faces;
  // An even die misses a given face 200 times running with a chance of (5/6)^200, below 1e-15. A 0
  // or a 7 would fail the comparison too.
  for (int k = 0; k < 200; ++k) faces.insert(manager()->RandomDiceNumber());
  EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(RealtyTuningFile, ThePackagedFileIsUsedAndABrokenOneLeavesTheBuiltInBoard) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  auto text = engine::AssetRegistry::Get().ReadText(GameModule::Of(GameID::Realty).TuningPath());
  ASSERT_TRUE(text.has_value());
  RealtyTuning packaged;
  std::string error;
  ASSERT_TRUE(packaged.Parse(*text, &error)) << error;
  EXPECT_EQ(packaged.squares.size(), 24u);

  using json = nlohmann::ordered_json;
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* error;
  };
  // Returns a reference, so that a case edits the document itself and not a copy.
  auto squares = [](json& j) -> json& { return j["board"]["squares"]; };
  const std::vector<Case> cases = {
      {"no hospital", [&](json& j) { squares(j)[10]["kind"] = "Empty"; }, "needs a hospital"},
      {"no start squares",
       [&](json& j) {
         // Each start square is rebuilt from its id, kind and cell, so no leftover key can cause
         // the refusal instead of the missing start.
         for (json& s : squares(j)) {
           if (s["kind"] == "PlayerStartPoint") s = json{{"id", s["id"]}, {"kind", "Empty"}, {"cell", s["cell"]}};
         }
       },
       "needs one start square for seat 1"},
      {"a repeated id", [&](json& j) { squares(j)[5]["id"] = 3; }, "repeats the square id 3"},
      {"four tolls",
       [](json& j) {
         j["plotItemToll"] = {50, 100, 200, 350};
       },
       "needs a toll for each of the 5 levels"},
      {"a negative weight", [](json& j) { j["weights"]["medium"]["Own"] = -1; },
       "/weights/medium/Own: needs a whole number from 0 to 1000"},
      {"an unknown kind", [&](json& j) { squares(j)[1]["kind"] = "Casino"; }, "needs a square kind"},
  };
  for (const Case& c : cases) {
    // Parsed anew for each case, so one case's damage does not reach the next.
    json j = json::parse(*text);
    c.spoil(j);
    RealtyTuning t;
    std::string why;
    EXPECT_FALSE(t.Parse(j.dump(), &why)) << c.what;
    // A part of the message is enough, so its wording around that part may change.
    EXPECT_NE(why.find(c.error), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(t.squares.size(), RealtyTuning::BuiltInBoard().size()) << c.what;
    EXPECT_EQ(t.plotItemToll, (std::vector<int>{50, 100, 200, 350, 500})) << c.what;
    EXPECT_EQ(t.throughOrStopStartPoint, 500) << c.what;  // none of the file's values
  }
}

}  // namespace
}  // namespace Vorn::Main

// The arena games' shared pieces on their own: the wave scheduler over row tables, the wave-list
// rules of the tuning files, and a hero's stick steering and walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "games/arena/common/ArenaHero.h"
#include "games/arena/common/ArenaWaveList.h"
#include "games/arena/common/WaveScheduler.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {
namespace {

struct Row {
  int waveCount = 0;
  int intervalTime = 1;
  int id = 0;
};

// The rows spawned over `seconds` of 1/60 s frames, and the frame of each spawn.
std::vector<int> Spawns(const std::vector<Row>& rows, double seconds, std::vector<int>* frames = nullptr) {
  WaveScheduler scheduler;
  std::vector<int> ids;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (const Row* row = scheduler.Step(1.0f / 60, rows)) {
      ids.push_back(row->id);
      if (frames != nullptr) frames->push_back(frame);
    }
  }
  return ids;
}

TEST(WaveScheduler, SpawnsEachRowItsCountThenRepeatsTheLast) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    double seconds;
    std::vector<int> spawns;
  };
  const Case cases[] = {
      {"a first row of count 0 gives way at once", {{0, 5, 1}, {3, 2, 2}}, 0.5, {2}},
      {"later rows spawn count + 1 times", {{2, 1, 1}, {1, 1, 2}, {3, 1, 3}}, 10.5, {1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3}},
      {"a lone row of count 0 repeats", {{0, 2, 1}}, 6.5, {1, 1, 1, 1}},
      {"an empty list spawns nothing", {}, 3, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Spawns(c.rows, c.seconds), c.spawns) << c.name;

  // The first spawn is on the first frame, the next one the spawned row's interval later.
  std::vector<int> frames;
  Spawns({{1, 2, 1}, {0, 3, 2}}, 8.5, &frames);
  EXPECT_EQ(frames, (std::vector<int>{0, 120, 300, 480}));
}

TEST(WaveScheduler, TheDifficultyChoosesTheListAndHardTakesEveryOtherValue) {
  const std::vector<Row> easy{{0, 1, 1}}, normal{{0, 1, 2}}, hard{{0, 1, 3}};
  auto id = [&](int level) { return WaveScheduler::Choose(static_cast<GameAIType>(level), easy, normal, hard)[0].id; };
  EXPECT_EQ(id(1), 1);
  EXPECT_EQ(id(2), 2);
  for (int level : {0, 3, 4, -1, 9}) EXPECT_EQ(id(level), 3) << level;
}

struct Waves {
  std::vector<Row> rows = std::vector<Row>(1, Row{0, 1, 7});
  void Read(TuningReader& r) {
    ReadWaveList<Row>(
        r, "rows", rows, [](TuningReader& item, Row& row) { item.Number("id", row.id); },
        [](const Row& row, size_t) { return row.id > 4 ? std::string("needs an id up to 4") : std::string(); });
  }
};

TEST(ArenaWaveList, EmptyListsAndRowsThatCouldNeverSpawnAreRefused) {
  Waves read;
  ASSERT_TRUE(TuningReader::Parse(R"({"rows": [{"waveCount": 2, "intervalTime": 3, "id": 4}, {}]})", read));
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[1].intervalTime, 1);  // an absent member keeps the row's default

  struct Bad {
    const char* text;
    const char* error;
  };
  for (Bad bad :
       {Bad{R"({"rows": []})", "/rows: needs at least one row"},
        Bad{R"({"rows": [{"waveCount": -1}]})", "/rows/0/waveCount: needs a whole number from 0 to 1000"},
        Bad{R"({"rows": [{}, {"intervalTime": 0}]})", "/rows/1/intervalTime: needs a whole number from 1 to 600"},
        Bad{R"({"rows": [{"id": 5}]})", "/rows/0: needs an id up to 4"}}) {
    Waves kept;
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(bad.text, kept, &error)) << bad.text;
    EXPECT_EQ(error, bad.error);
    EXPECT_EQ(kept.rows[0].id, 7) << bad.text;
  }
}

// A hero with no game around it: no computer steering of its own.
class TestHero : public ArenaHero {
 public:
  void Walk(float seconds) { MoveForward(seconds); }

 protected:
  ArenaSteering* AttachSteering(GameAIType) override { return nullptr; }
};

TEST(ArenaHero, TheStickTurnsTheHeroAndAnyPushWalksAtFullSpeed) {
  engine::Engine eng;
  auto* hero = engine::GameObject::Create("Hero")->AddComponent<TestHero>();
  hero->moveSpeedScale = 2;

  hero->SteerByStick({0.03f, 0.04f});  // a slight push
  EXPECT_FLOAT_EQ(hero->moveSpeed, 1);
  engine::Vector3 facing = hero->transform()->forward();
  EXPECT_NEAR(facing.x, 0.6f, 1e-5f);
  EXPECT_NEAR(facing.z, 0.8f, 1e-5f);

  hero->Walk(0.5f);  // not in a match yet: it only turns
  EXPECT_NEAR(engine::Mathf::Magnitude(hero->transform()->position()), 0, 1e-6f);
  hero->SetGamingState(true);
  hero->Walk(0.5f);
  EXPECT_NEAR(hero->transform()->position().x, 0.6f, 1e-5f);
  EXPECT_NEAR(hero->transform()->position().z, 0.8f, 1e-5f);

  hero->SteerByStick({0, 0});  // released: stops at once, facing kept
  EXPECT_FLOAT_EQ(hero->moveSpeed, 0);
  EXPECT_NEAR(hero->transform()->forward().x, 0.6f, 1e-5f);
  hero->Walk(1);
  EXPECT_NEAR(hero->transform()->position().x, 0.6f, 1e-5f);

  hero->SteerByStick({-5, 0});  // beyond the edge: the same full speed
  EXPECT_FLOAT_EQ(hero->moveSpeed, 1);
  hero->isDeath = true;  // out: it does not walk
  hero->Walk(1);
  EXPECT_NEAR(hero->transform()->position().x, 0.6f, 1e-5f);
}

}  // namespace
}  // namespace Vorn::Main

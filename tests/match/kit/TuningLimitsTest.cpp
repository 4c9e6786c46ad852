// The tuning reader's bounded forms: each kind of value at the edges of int, huge, negative, a
// fraction where a whole number goes and an overlong list is refused with its JSON path, and the
// file's other values are not used.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/kit/TuningReader.h"

namespace Vorn::Main {
namespace {

// One field for each kind of bounded read. The defaults lie within the bounds and differ from the
// values the tests send, so a field that was wrongly written shows up.
struct Bounded {
  int count = 10;
  int anyWhole = 7;
  float speed = 2;
  engine::Vector2 size{1, 1};
  engine::Vector3 place{0, 0, 0};
  engine::Vector2 pause{1, 2};
  std::vector<engine::Vector2> rows{{1, 2}, {1, 2}};
  std::vector<int> weights{1, 2, 3};
  std::vector<float> scales{1, 1};
  std::vector<std::pair<std::string, float>> animations{{"idle", 1}};
  std::vector<int> items{1};
  // The bounds given here reappear in the expected error texts, so changing one means changing the
  // matching cases below.
  void Read(TuningReader& r) {
    r.Number("count", count, 0, 100);
    // No bounds are given, so only the limits of int apply.
    r.Number("anyWhole", anyWhole);
    r.Number("speed", speed, 0, 50);
    // The nested object adds its own key to the path, as in /shape/size.
    r.Object("shape", [this](TuningReader& s) {
      s.Vector("size", size, 0, 10);
      s.Vector("place", place, -100, 100);
    });
    r.Range("pause", pause, 0, 60);
    r.Ranges("rows", rows, 2, 0, 60);
    // Equal minimum and maximum lengths ask for exactly three entries, and the error then says
    // "needs 3 whole numbers" instead of naming two limits.
    r.Numbers("weights", weights, 3, 3, 0, 1000);
    r.Numbers("scales", scales, 1, 8, 0, 10);
    r.NamedNumbers("animations", animations, 0, 60);
    // The trailing 4 is the most entries the list may have; the 0 and 9 bound the number inside
    // each entry.
    r.List<int>(
        "items", items, [](TuningReader& item, int& v) { item.Number("v", v, 0, 9); }, 4);
  }
};

// Both ends of a range belong to it: 0 and 100, 0 and 60, and the lowest int are all accepted.
TEST(TuningLimits, ValuesWithinTheirRangesAreRead) {
  Bounded t;
  std::string error;
  ASSERT_TRUE(TuningReader::Parse(R"({"count": 100, "anyWhole": -2147483648, "speed": 0, "shape": {"size": [10, 0],
      "place": [-100, 0, 100]}, "pause": [0, 60], "rows": [[0, 1], [2, 60]], "weights": [0, 1000, 5],
      "scales": [10], "animations": {"run": 60}, "items": [{"v": 9}, {"v": 0}, {}, {}]})",
                                  t, &error))
      << error;
  EXPECT_EQ(t.count, 100);
  EXPECT_EQ(t.anyWhole, -2147483648);
  EXPECT_EQ(t.size, engine::Vector2(10, 0));
  EXPECT_EQ(t.rows[1], engine::Vector2(2, 60));
  // Four is the most allowed, and an entry without "v" still counts as one.
  EXPECT_EQ(t.items.size(), 4u);
}

// The wording depends on what failed first. A wrong type, length or order is reported without the
// range, so [1] gives "needs 2 numbers" while [11, 1] adds "from 0 to 10". 1e12 fits a float and
// fails the range, but 1e39 is beyond the largest float and is refused as not finite. 2147483648
// is one above the largest int and must not wrap round to a negative number. NaN is not JSON at
// all, so that error has no path.
TEST(TuningLimits, EachKindOutsideItsRangeIsRefusedWithItsPath) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"count": 101})", "/count: needs a whole number from 0 to 100"},
      {R"({"count": -1})", "/count: needs a whole number from 0 to 100"},
      {R"({"count": 2147483648})", "/count: needs a whole number from 0 to 100"},
      {R"({"count": -2147483649})", "/count: needs a whole number from 0 to 100"},
      {R"({"count": 18446744073709551615})", "/count: needs a whole number from 0 to 100"},
      {R"({"count": 1.5})", "/count: needs a whole number"},
      {R"({"anyWhole": 2147483648})", "/anyWhole: needs a whole number"},
      {R"({"anyWhole": -2147483649})", "/anyWhole: needs a whole number"},
      {R"({"speed": 1e12})", "/speed: needs a number from 0 to 50"},
      {R"({"speed": -0.5})", "/speed: needs a number from 0 to 50"},
      {R"({"speed": 1e39})", "/speed: needs a finite number"},
      {R"({"speed": "fast"})", "/speed: needs a finite number"},
      {R"({"shape": {"size": [11, 1]}})", "/shape/size: needs 2 numbers from 0 to 10"},
      {R"({"shape": {"size": [1]}})", "/shape/size: needs 2 numbers"},
      {R"({"shape": {"place": [0, 0, -1e30]}})", "/shape/place: needs 3 numbers from -100 to 100"},
      {R"({"pause": [0, 61]})", "/pause: needs [minimum, maximum] from 0 to 60"},
      {R"({"pause": [5, 1]})", "/pause: needs [minimum, maximum]"},
      {R"({"rows": [[0, 1], [-1, 2]]})", "/rows/1: needs [minimum, maximum] from 0 to 60"},
      {R"({"weights": [1, 2, 2147483648]})", "/weights: needs 3 whole numbers from 0 to 1000"},
      {R"({"weights": [1, 2, 1001]})", "/weights: needs 3 whole numbers from 0 to 1000"},
      {R"({"weights": [1, 2]})", "/weights: needs 3 whole numbers"},
      {R"({"scales": [1, 2, 3, 4, 5, 6, 7, 8, 9]})",
       "/scales: needs a list of at least 1 and at most 8 finite numbers"},
      {R"({"scales": [11]})", "/scales: needs a list of at least 1 and at most 8 finite numbers from 0 to 10"},
      {R"({"animations": {"idle": 1, "die": 1e9}})", "/animations/die: needs a finite number from 0 to 60"},
      {R"({"items": [{}, {}, {}, {}, {}]})", "/items: needs a list of at most 4 entries"},
      {R"({"items": [{"v": 10}]})", "/items/0/v: needs a whole number from 0 to 9"},
      {R"({"speed": NaN})", "the tuning is not a JSON object"},
  };
  for (const auto& c : cases) {
    // A fresh object for each case, so nothing carries over from the one before.
    Bounded kept;
    // A value the file gets right is not used either when another is refused.
    std::string text = c.text;
    // Position 1 is just after the opening brace, so {"count": 101} becomes {"anyWhole": 1,
    // "count": 101}. The two anyWhole cases then hold the key twice, and their expected errors
    // rely on the later value being the one read.
    text.insert(1, R"("anyWhole": 1, )");
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(text, kept, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // Still the default 7, not the valid 1 that was inserted, so a refusal must leave even the
    // good values unapplied.
    EXPECT_EQ(kept.anyWhole, 7) << c.text;
    EXPECT_EQ(kept.count, 10) << c.text;
  }
}

// Lists without a bound of their own stop at the reader's limit.
TEST(TuningLimits, ListsStopAtTheReadersLimit) {
  // The entry callback reads nothing, so only the length of the items list can cause a refusal.
  struct Open {
    std::vector<float> values;
    std::vector<int> items;
    void Read(TuningReader& r) {
      r.Numbers("values", values);
      r.List<int>("items", items, [](TuningReader&, int&) {});
    }
  };
  std::string many = "[";
  // The <= makes one entry more than the limit: 4097 against 4096. The first entry goes in without
  // a comma to keep the JSON valid.
  for (size_t i = 0; i <= TuningReader::kMaxListLength; ++i) many += i ? ",1" : "1";
  many += "]";
  std::string objects = "[";
  for (size_t i = 0; i <= TuningReader::kMaxListLength; ++i) objects += i ? ",{}" : "{}";
  objects += "]";
  Open open;
  std::string error;
  EXPECT_FALSE(TuningReader::Parse(R"({"values": )" + many + "}", open, &error));
  EXPECT_EQ(error, "/values: needs a list of at most 4096 finite numbers");
  EXPECT_FALSE(TuningReader::Parse(R"({"items": )" + objects + "}", open, &error));
  EXPECT_EQ(error, "/items: needs a list of at most 4096 entries");
}

}  // namespace
}  // namespace Vorn::Main

/*
 * Checks the tuning from two sides: the built-in defaults against the packaged data file, and the
 * parser against texts that break one rule each. The default-constructed object serves as the
 * reference throughout, so a change to a default needs the same change in the packaged file.
 * Parsing is expected to be all or nothing: it reports one error with the path of the offending
 * field and leaves the object's earlier values in place. A further check ties the seat yaws to the
 * seat positions, so moving a seat means turning it too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "games/aim/SlapTheFace/SlapTheFaceTuning.h"

namespace Vorn::Main {

TEST(SlapTheFaceTuning, ThePackagedFileIsTheBuiltInTuning) {
  // The data root has to be set before Load, which reads the packaged file from below it.
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  SlapTheFaceTuning packaged = SlapTheFaceTuning::Load(), builtIn;
  // The size checks are ASSERTs because the loops after them index both sides; a shorter packaged
  // table would otherwise be read past its end.
  ASSERT_EQ(packaged.seats.count(), builtIn.seats.count());
  // Seats are numbered from 1, unlike the zero-based tables compared below.
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(packaged.seats.Position(seat), builtIn.seats.Position(seat));
    EXPECT_FLOAT_EQ(packaged.seats.Yaw(seat), builtIn.seats.Yaw(seat));
  }
  ASSERT_EQ(packaged.slapPointDatas.size(), builtIn.slapPointDatas.size());
  for (size_t k = 0; k < builtIn.slapPointDatas.size(); ++k) {
    EXPECT_FLOAT_EQ(packaged.slapPointDatas[k].maxPoint, builtIn.slapPointDatas[k].maxPoint);
    EXPECT_EQ(packaged.slapPointDatas[k].attackType, builtIn.slapPointDatas[k].attackType);
    EXPECT_EQ(packaged.slapPointDatas[k].damage, builtIn.slapPointDatas[k].damage);
  }
  ASSERT_EQ(packaged.slapTheFaceStateDatas.size(), builtIn.slapTheFaceStateDatas.size());
  for (size_t k = 0; k < builtIn.slapTheFaceStateDatas.size(); ++k)
    EXPECT_FLOAT_EQ(packaged.slapTheFaceStateDatas[k].pointSpeed, builtIn.slapTheFaceStateDatas[k].pointSpeed);
  for (size_t row = 0; row < builtIn.hardAISlapTheFaceProbability.size(); ++row)
    EXPECT_EQ(packaged.hardAISlapTheFaceProbability[row].probability,
              builtIn.hardAISlapTheFaceProbability[row].probability);
}

TEST(SlapTheFaceTuning, EachSeatFacesItsFirstTargetOfTheFourSeatRing) {
  SlapTheFaceTuning t;
  // Followed seat by seat this makes one closed ring, 1 to 3 to 2 to 4 and back to 1, so each seat
  // is the first target of exactly one other.
  const int firstTarget[] = {3, 4, 2, 1};  // of seats 1 to 4
  for (int seat = 1; seat <= 4; ++seat) {
    float yaw = SeatLayout::YawTowards(t.seats.Position(seat), t.seats.Position(firstTarget[seat - 1]));
    // Yaws a full turn apart are the same direction: 270 and -90 differ by 360, and the remainder
    // brings that to 0.
    EXPECT_NEAR(std::remainder(t.seats.Yaw(seat) - yaw, 360.0f), 0, 1e-3f) << seat;
  }
}

TEST(SlapTheFaceTuning, ATuningThatBreaksTheRulesKeepsTheBuiltInValues) {
  struct Bad {
    std::string text;
    const char* error;
  };
  // Each text is meant to trip a single rule, so its other fields are valid. In the gap case the
  // first range ends at -0.5 and the next begins at -0.4, and the error names the end of the
  // earlier one. A last maxPoint of exactly 1 is refused, hence the 1.01 in the other cases. Row
  // numbers in the errors count from 0, so "row 2" is the third row, where 50 is followed by 40.
  const Bad bads[] = {
      {R"({"slapPointDatas": []})", "/slapPointDatas: needs at least one range"},
      {R"({"slapPointDatas": [{"minPoint": -1, "maxPoint": 0, "attackType": "Red", "damage": 4},
          {"minPoint": 0, "maxPoint": 0.5, "attackType": "Orange", "damage": 4},
          {"minPoint": 0.5, "maxPoint": 1.01, "attackType": "Yellow", "damage": 4}]})",
       "/slapPointDatas: needs a range of each kind (no Green)"},
      {R"({"slapPointDatas": [{"minPoint": -1, "maxPoint": -0.5, "attackType": "Red", "damage": 4},
          {"minPoint": -0.4, "maxPoint": 0, "attackType": "Orange", "damage": 4},
          {"minPoint": 0, "maxPoint": 0.5, "attackType": "Yellow", "damage": 4},
          {"minPoint": 0.5, "maxPoint": 1.01, "attackType": "Green", "damage": 4}]})",
       "/slapPointDatas: has a gap at -0.500000"},
      {R"({"slapPointDatas": [{"minPoint": -1, "maxPoint": 0, "attackType": "Red", "damage": 4},
          {"minPoint": 0, "maxPoint": 0.2, "attackType": "Orange", "damage": 4},
          {"minPoint": 0.2, "maxPoint": 0.5, "attackType": "Yellow", "damage": 4},
          {"minPoint": 0.5, "maxPoint": 1, "attackType": "Green", "damage": 4}]})",
       "/slapPointDatas: needs a last maxPoint above 1"},
      {R"({"slapPointDatas": [{"minPoint": -1, "maxPoint": 1.01, "attackType": "Blue", "damage": 4}]})",
       "/slapPointDatas/0/attackType: needs Red, Orange, Yellow or Green"},
      {R"({"slapTheFaceStateDatas": [{"minHp": 1, "maxHp": 51, "pointSpeed": 1, "playerStateType": "Healthy"}]})",
       "/slapTheFaceStateDatas: holds no state at 0 hit points"},
      {R"({"slapTheFaceStateDatas": [{"minHp": 0, "maxHp": 51, "pointSpeed": 0, "playerStateType": "Healthy"}]})",
       "/slapTheFaceStateDatas: needs each pointSpeed above 0"},
      {R"({"easyAISlapTheFaceProbability": [{"probability": [10, 40, 70, 100]}]})",
       "/easyAISlapTheFaceProbability: needs a row for each of the 6 swelling states"},
      {R"({"hardAISlapTheFaceProbability":
          [{"probability": [10, 40, 70, 100]}, {"probability": [10, 40, 70, 100]}, {"probability": [50, 40, 70, 100]},
           {"probability": [10, 40, 70, 100]}, {"probability": [10, 40, 70, 100]}, {"probability": [10, 40, 70, 100]}]})",
       "/hardAISlapTheFaceProbability: row 2 is not ascending"},
      {R"({"easyAISlapTheFaceProbability": [{"probability": [10, 40, 100]}]})",
       "/easyAISlapTheFaceProbability/0/probability: needs 4 whole numbers"},
      {R"({"seats": [{"position": [0, 0, 0]}]})", "/seats: needs at least 4 seats"},
  };
  for (const Bad& bad : bads) {
    // A fresh object for each text, so nothing carries over from the case before.
    SlapTheFaceTuning kept;
    std::string error;
    EXPECT_FALSE(kept.Parse(bad.text, &error)) << bad.text;
    EXPECT_EQ(error, bad.error);
    EXPECT_EQ(kept.slapPointDatas.size(), SlapTheFaceTuning{}.slapPointDatas.size());
    // No text here names the medium table, so this shows that a failed parse leaves unrelated
    // tables alone as well.
    EXPECT_EQ(kept.mediumAISlapTheFaceProbability[0].probability,
              SlapTheFaceTuning{}.mediumAISlapTheFaceProbability[0].probability);
  }
  SlapTheFaceTuning t;
  // Overlap is allowed where a gap is not: the second range starts at -0.6, before the first ends
  // at -0.5. The kinds may also come in another order, here Green before Yellow.
  ASSERT_TRUE(t.Parse(R"({"slapPointDatas": [{"minPoint": -1, "maxPoint": -0.5, "attackType": "Red", "damage": 4},
      {"minPoint": -0.6, "maxPoint": 0.1, "attackType": "Orange", "damage": 5},
      {"minPoint": 0.1, "maxPoint": 0.2, "attackType": "Green", "damage": 9},
      {"minPoint": 0.2, "maxPoint": 2, "attackType": "Yellow", "damage": 6}]})"));
  EXPECT_EQ(t.slapPointDatas[2].damage, 9);
}

}  // namespace Vorn::Main

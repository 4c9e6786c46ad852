// BumperCars played by the program itself: the computer match of the command line and the picture
// of a match in a window.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class BumperCarsProgram : public Program {};

TEST_F(BumperCarsProgram, BumperCarsEndsTheMomentTheIdleHumanIsOutWithTheSameRowsForTheSameSeed) {
  const std::string args = "--play 12 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 60 --seed 7";
  auto [first, second] = StartTwice(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  auto a = first.Of("match_end"), b = second.Of("match_end");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0]["results"], b[0]["results"]);
  const auto& rows = a[0]["results"];
  ASSERT_EQ(rows.size(), 4u);
  // Out cars first, ranked 4, 3, ... in the order they went out; the human never steers, so the
  // match ends as its car goes out, and the cars still in score the bonus over its time.
  int human = -1;
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]["scoreType"], 1);  // time
    if (rows[k]["playerIndex"] == 1) human = static_cast<int>(k);
  }
  ASSERT_GE(human, 0);
  for (int k = 0; k <= human; ++k) EXPECT_EQ(rows[k]["rankid"], 4 - k);
  for (size_t k = static_cast<size_t>(human) + 1; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]["rankid"], static_cast<int>(k) - human);
    EXPECT_EQ(rows[k]["isWin"], static_cast<int>(k) == human + 1);
    EXPECT_EQ(rows[k]["playerScore"].get<int>(), rows[human]["playerScore"].get<int>() + 1000);
  }
  std::vector<int> forms;
  for (auto& f : first.Of("form_open")) forms.push_back(f["id"]);
  EXPECT_NE(std::find(forms.begin(), forms.end(), 1006), forms.end());  // the game-over form follows
}

TEST_F(BumperCarsProgram, ABumperCarsPictureShowsTheArenaTheCarsAndTheControls) {
  // Two humans drive at each other through the middle, where the computers join them.
  const std::string script = Script("3.5 stick 1 -0.517 0.856\n3.5 stick 2 0.517 -0.856\n");
  auto image = Picture(
      "--play 12 --mode TwoPlayer --difficulty 2 --opponents 2 --seconds 5.5 --script '" + script + "'", "bumper.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 10 && std::abs(c.g - g) < 10 && std::abs(c.b - b) < 10;
  };
  auto count = [&](int r, int g, int b) {
    int n = 0;
    for (int y = 0; y < image->height(); ++y)
      for (int x = 0; x < image->width(); ++x) n += near(image->At(x, y), r, g, b);
    return n;
  };
  // The yellow walls left and right (the arena drawn between the sticks' squares, x 146 to
  // 573), the pause button's picture at the bottom.
  EXPECT_TRUE(near(image->At(152, 640), 242, 183, 5));
  EXPECT_TRUE(near(image->At(567, 640), 242, 183, 5));
  EXPECT_FALSE(near(image->At(130, 640), 242, 183, 5));
  EXPECT_TRUE(near(image->At(360, 1180), 255, 152, 0));
  // Every seat's colour (its car, its HP bar, a human's stick).
  struct Seat {
    int seat, r, g, b;
  };
  for (Seat seat : {Seat{1, 255, 40, 62}, Seat{2, 0, 176, 202}, Seat{3, 251, 136, 0}, Seat{4, 143, 227, 86}}) {
    EXPECT_GT(count(seat.r, seat.g, seat.b), 120) << "seat " << seat.seat;
  }
}

}  // namespace

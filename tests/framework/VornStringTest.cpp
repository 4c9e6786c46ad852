/*
 * Pins down how VornString fills numbered placeholders, cuts a message into type and text, and
 * reads stack traces into frames. Inputs go straight to the static methods and results are
 * compared whole, so spacing, rounding and fallback values count too. The tests share no state and
 * can run in any order.
 */
#include "framework/VornString.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

using Arg = VornString::Arg;

TEST(VornStringFormat, CompositeFormats) {
  struct Case {
    std::string format;
    // Args may be fewer or more than the placeholders name. In the table, 2.25 with F1 gives "2.2"
    // because the tie goes to the even digit, and nullptr gives empty text, leaving two spaces in
    // "True  0.1".
    std::vector<Arg> args;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"{0}-{1}", {1, "a"}, "1-a"}, {"{1:D2}:{0:D3}", {7, 5}, "05:007"},
      {"{0:D2}", {-3}, "-03"},      {"{0:F2} KB", {1.5f}, "1.50 KB"},
      {"{0:F1}", {2.25}, "2.2"},    {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:X4}", {255}, "00FF"},    {"{0:0.00}", {3.14159}, "3.14"},
      {"{0:00}", {7}, "07"},        {"[{0,4}|{1,-3}]", {"ab", "c"}, "[  ab|c  ]"},
      {"{{{0}}}", {"x"}, "{x}"},    {"{0} {1} {2}", {true, nullptr, 0.1f}, "True  0.1"},
      {"{0}", {1e21}, "1E+21"},     {"{0}", {2.0}, "2"},
  };
  for (const auto& c : cases) EXPECT_EQ(VornString::Format(c.format, c.args), c.expected) << c.format;
}

TEST(VornStringFormat, MalformedFormatIsReturnedUnchanged) {
  // With two arguments the valid indexes are 0 and 1, so "{2}" counts as malformed just like an
  // unclosed brace.
  for (std::string f : {"{0", "0}", "{2}", "{x}", "{-1}", "{0,abc}"}) {
    EXPECT_EQ(VornString::Format(f, {1, 2}), f);
    // A failed TryFormat must leave the output alone, so a caller can preset a default.
    std::string out = "untouched";
    EXPECT_FALSE(VornString::TryFormat(f, {1, 2}, out));
    EXPECT_EQ(out, "untouched");
  }
}

TEST(VornStringFormat, BracesInArgumentsAreNotFormatted) { EXPECT_EQ(VornString::Format("[{0}]", "{1}{"), "[{1}{]"); }

TEST(VornStringMessageParts, SplitsAtFirstColonAndTrims) {
  EXPECT_EQ(VornString::GetMessageParts("NullReference: object missing"),
            std::make_pair(std::string("NullReference"), std::string("object missing")));
  EXPECT_EQ(VornString::GetMessageParts("a:b:c"), std::make_pair(std::string("a"), std::string("b:c")));
  EXPECT_EQ(VornString::GetMessageParts("no colon here"),
            std::make_pair(std::string("Exception"), std::string("no colon here")));
}

TEST(VornStringStackTrace, ParsesFramesWithAndWithoutFileInfo) {
  const std::string withFile =
      "Game.Main.Player.Jump (System.Int32 h) (at Assets/Scripts/Player.cs:42)\n"
      "Game.Main.Player.Update () (at Assets/Scripts/Player.cs:10)\n"
      "Game.Main.Loop.Run () (at C:\\<filename unknown>:7)\n";
  auto frames = VornString::ParseStackTraceString(withFile);
  ASSERT_EQ(frames.size(), 3u);
  VornString::Frame first = {{"class", "Game.Main.Player"}, {"method", "Jump"}, {"file", "Player.cs"}, {"line", "42"}};
  EXPECT_EQ(frames[0], first);
  // An unknown file name falls back to the class, line "0".
  EXPECT_EQ(frames[2][2].second, "Game.Main.Loop");
  EXPECT_EQ(frames[2][3].second, "0");

  auto plain = VornString::ParseStackTraceString("Game.Loop.Run ()\nGame.Loop.Tick (int)");
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[1][1].second, "Tick");
  // A frame without file details uses the class in the file slot.
  EXPECT_EQ(plain[1][2].second, "Game.Loop");
  EXPECT_EQ(plain[1][3].second, "0");

  EXPECT_TRUE(VornString::ParseStackTraceString("just some words").empty());
}

}  // namespace
}  // namespace Vorn

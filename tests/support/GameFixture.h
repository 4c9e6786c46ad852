#pragma once
// The test fixture of every match, menu and game test: a MatchHost opened before each test and
// closed after it. A game's tests derive a small fixture of their own that registers the game's
// templates and names its pieces; everything else is here.
#include <gtest/gtest.h>

#include "MatchHost.h"

namespace Vorn::Main {

class GameFixture : public ::testing::Test, public MatchHost {
 protected:
  GameFixture() = default;
  explicit GameFixture(Options options) : MatchHost(options) {}
  void SetUp() override { Open(); }
  void TearDown() override { Close(); }
};

}  // namespace Vorn::Main

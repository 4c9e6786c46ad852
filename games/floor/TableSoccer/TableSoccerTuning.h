#pragma once
// The game's tuning (data/Modules/TableSoccer/TableSoccerTuning.json): what the manager, table,
// paddle and ball templates carry. The values below are the built-in ones; a missing or malformed
// file (an empty speed list, fewer than three spins or keeper intervals, a member of the wrong
// shape) is logged with its JSON path and they are used. Rules the game fixes (the rail's ends at
// +-2.2, the start place within +-1, the 75 degree launch, the pauses after a goal) stay in code.
#include <vector>

#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct TableSoccerTuning {
  // The manager.
  float playerMoveSpeedScale = 5;
  int countDownTime = 60;
  int playerTotalScore = 100;
  // Ball speed steps per difficulty: the match is cut into as many equal steps as a list has.
  std::vector<float> easyBallSpeeds{2, 2.5f, 3, 3.5f};
  std::vector<float> mediumBallSpeeds{2.5f, 3, 3.5f, 4.5f};
  std::vector<float> hardBallSpeeds{3, 4, 5, 6};
  // Spin of the ball's picture (degrees per unit flown), Easy, Medium, the others.
  std::vector<float> ballRotateSpeeds{60, 80, 100};
  // Seconds between two re-aims of a computer keeper, Easy, Medium, Hard.
  std::vector<float> aiDeterminedTime{0.6f, 0.3f, 0.05f};

  // The table: a square standing on a corner, its four sides the seats' goals.
  float tableHalfDiagonal = 4.6f;  // centre to corner
  float railInset = 0.55f;         // from a side in to its rail
  float goalDepth = 1.2f;          // of the goal trigger behind a side
  float pillarRadius = 0.7f;       // the posts on the corners
  float reboundOffset = 0;         // a corner post sends balls this far beside the centre
  // The post in the middle (radius 0: none) sends the balls that touch it towards a point turning
  // round the middle, this far out, once in so many seconds: with people who stand still, balls
  // would otherwise keep to a few fixed paths and miss some goals all match long.
  float centrePostRadius = 0.3f;
  float centreReboundRadius = 1;
  float centreReboundPeriod = 7;

  // The paddle and the ball.
  float paddleLength = 1.2f;
  float paddleThickness = 0.3f;
  float ballSpawnForward = 0.45f;  // the launch point, in front of the paddle
  float ballRadius = 0.2f;

  void Read(TuningReader& r);
  static TableSoccerTuning Load();
};

}  // namespace Vorn::Main

#pragma once
// Enumerations shared by every game and form of a match. Values are fixed; they are stored in
// settings, sent with analytics and carried in form data.
#include <string>

namespace Vorn::Main {

enum class GameID : int {
  RevolverDuel = 1,
  ArcheryMaster = 2,
  VovOrIdavudor = 3,
  FlipCow = 4,
  MonsterRush = 5,
  MemoryCards = 6,
  WhackAMole = 7,
  SpotItDifference = 8,
  SlapTheFace = 9,
  TrajectoryMaster = 10,
  KingdomWars = 11,
  BumperCars = 12,
  VirusShooting = 13,
  GoldMiner = 14,
  ZombieSurvival = 15,
  Realty = 16,
  Coloring = 17,
  MemoryMaze = 18,
  TableSoccer = 19,
  Pool = 20,
  Racing = 21,
};

enum class PlayerCountType : int {
  OnePlayer = 1,
  TwoPlayer = 2,
  ThreePlayer = 3,
  FourPlayer = 4,
  TwoPlayerVsTwoPlayer = 5,
  WifiPlayer = 6,
};

enum class GameAIType : int { NotAI = 0, Easy = 1, Medium = 2, Hard = 3, Extra = 4 };
enum class GameControllerType : int { None = 0, Touch = 1, JoyStick = 2 };
enum class ControllerUIType : int { Round = 0, VerticalCenter = 1, Round2 = 2 };
enum class GameOrientation : int { vertical = 0, horizontal = 1 };
enum class GameScoreType : int { Score = 0, Time = 1 };
enum class ControllerUIEffectType : int { UIEffectFire = 0 };

// Enumeration names as they appear in setting keys and logs; the number as text for values that
// have no name.
std::string ToString(GameID id);
std::string ToString(PlayerCountType type);

}  // namespace Vorn::Main

#pragma once
// The numeric ids by which every form is opened, found and closed (the key of the UIFormInfo table).
#include <string>

namespace Vorn::Main {

enum class UIFormId : int {
  Undefined = 0,
  ChallengeForm = 156,
  ChallengePopupForm = 157,
  HomeView = 1001,
  GameSelectView = 1002,
  PauseView = 1003,
  DifficultySelectView = 1004,
  SettingView = 1005,
  GameOverView = 1006,
  GameExplainView = 1007,
  GameUpdateView = 1008,
  IAPLoadingView = 1009,
  ShopView = 1010,
  MessageView = 1011,
  GameReviewView = 1012,
  AchievementView = 1013,
  ShareView = 1014,
  GMView = 1015,
  LoginForm = 10000,
  HomeForm = 10001,
  TestHomeForm = 100001,
  TestForm = 100002,
  TouchControllerView = 200001,
  JoyStickControllerView = 200002,
  GameWinView = 200003,
  GameCountDownView = 200011,
  GameDiceView = 200012,
  GameTurnView = 200013,
  RevolverDuelView = 301001,
  ArcheryMasterView = 302001,
  VovOridavudorView = 303001,
  FlipCowView = 304001,
  MonsterRushView = 305001,
  MenoryCardsView = 306001,
  WhackAMoleView = 307001,
  SpotItDifferencePackageView = 308001,
  SlapTheFaceView = 309001,
  TrajectoryMasterView = 310001,
  KingdomWarsView = 311001,
  BumperCarsView = 312001,
  VirusShootingView = 313001,
  GoldMinerView = 314001,
  ZombieSurvivalView = 315001,
  ZombieSurvivalReviveView = 315002,
  ZombieSurvivalBossDropView = 315003,
  RealtyView = 316001,
  RealtyDiceSelectView = 316002,
  RealtyRewardTipsView = 316003,
  RealtyPlotBuyView = 316004,
  ColoringView = 317001,
  MemoryMazeView = 318001,
  TableSoccerView = 319001,
  PoolView = 320001,
  RacingView = 321001,
  GamingPackageView = 400001,
  GamingPackageView1 = 400002,
};

// The enumeration name of an id ("PauseView"); an id without a name gives its decimal text.
std::string UIFormIdName(int uiFormId);
inline std::string UIFormIdName(UIFormId uiFormId) { return UIFormIdName(static_cast<int>(uiFormId)); }

}  // namespace Vorn::Main

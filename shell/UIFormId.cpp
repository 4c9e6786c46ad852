/*
 * Turns a numeric form id into readable text with a single switch over the enumeration, falling
 * back to the number itself. The header's UIFormId overload casts to int and lands here, so both
 * ways of calling share one table. The function keeps no state and returns a new string, so calls
 * can come in any order. An id added to the enumeration needs a case here too, otherwise its text
 * is just digits.
 */
#include "shell/UIFormId.h"

namespace Vorn::Main {

// Takes a plain int, so a number that matches no enumerator is valid input and still produces
// text. For example 1003 gives "PauseView", 0 gives "Undefined", and 1016 gives "1016".
std::string UIFormIdName(int uiFormId) {
  // UIFormId has int as its fixed underlying type, so the cast is well defined for every int,
  // including values between or outside the enumerators. The switch has no default, which lets a
  // compiler that checks enum switches warn when an enumerator has no case.
  switch (static_cast<UIFormId>(uiFormId)) {
    case UIFormId::Undefined: return "Undefined";
    case UIFormId::ChallengeForm: return "ChallengeForm";
    case UIFormId::ChallengePopupForm: return "ChallengePopupForm";
    case UIFormId::HomeView: return "HomeView";
    case UIFormId::GameSelectView: return "GameSelectView";
    case UIFormId::PauseView: return "PauseView";
    case UIFormId::DifficultySelectView: return "DifficultySelectView";
    case UIFormId::SettingView: return "SettingView";
    case UIFormId::GameOverView: return "GameOverView";
    case UIFormId::GameExplainView: return "GameExplainView";
    case UIFormId::GameUpdateView: return "GameUpdateView";
    case UIFormId::IAPLoadingView: return "IAPLoadingView";
    case UIFormId::ShopView: return "ShopView";
    case UIFormId::MessageView: return "MessageView";
    case UIFormId::GameReviewView: return "GameReviewView";
    case UIFormId::AchievementView: return "AchievementView";
    case UIFormId::ShareView: return "ShareView";
    case UIFormId::GMView: return "GMView";
    case UIFormId::LoginForm: return "LoginForm";
    case UIFormId::HomeForm: return "HomeForm";
    case UIFormId::TestHomeForm: return "TestHomeForm";
    case UIFormId::TestForm: return "TestForm";
    case UIFormId::TouchControllerView: return "TouchControllerView";
    case UIFormId::JoyStickControllerView: return "JoyStickControllerView";
    case UIFormId::GameWinView: return "GameWinView";
    case UIFormId::GameCountDownView: return "GameCountDownView";
    case UIFormId::GameDiceView: return "GameDiceView";
    case UIFormId::GameTurnView: return "GameTurnView";
    case UIFormId::RevolverDuelView: return "RevolverDuelView";
    case UIFormId::ArcheryMasterView: return "ArcheryMasterView";
    case UIFormId::VovOridavudorView: return "VovOridavudorView";
    case UIFormId::FlipCowView: return "FlipCowView";
    case UIFormId::MonsterRushView: return "MonsterRushView";
    // Each text repeats its enumerator letter for letter, this one included, so a rename has to
    // change the enumerator, the case label and the string together.
    case UIFormId::MenoryCardsView: return "MenoryCardsView";
    case UIFormId::WhackAMoleView: return "WhackAMoleView";
    case UIFormId::SpotItDifferencePackageView: return "SpotItDifferencePackageView";
    case UIFormId::SlapTheFaceView: return "SlapTheFaceView";
    case UIFormId::TrajectoryMasterView: return "TrajectoryMasterView";
    case UIFormId::KingdomWarsView: return "KingdomWarsView";
    case UIFormId::BumperCarsView: return "BumperCarsView";
    case UIFormId::VirusShootingView: return "VirusShootingView";
    case UIFormId::GoldMinerView: return "GoldMinerView";
    case UIFormId::ZombieSurvivalView: return "ZombieSurvivalView";
    case UIFormId::ZombieSurvivalReviveView: return "ZombieSurvivalReviveView";
    case UIFormId::ZombieSurvivalBossDropView: return "ZombieSurvivalBossDropView";
    case UIFormId::RealtyView: return "RealtyView";
    case UIFormId::RealtyDiceSelectView: return "RealtyDiceSelectView";
    case UIFormId::RealtyRewardTipsView: return "RealtyRewardTipsView";
    case UIFormId::RealtyPlotBuyView: return "RealtyPlotBuyView";
    case UIFormId::ColoringView: return "ColoringView";
    case UIFormId::MemoryMazeView: return "MemoryMazeView";
    case UIFormId::TableSoccerView: return "TableSoccerView";
    case UIFormId::PoolView: return "PoolView";
    case UIFormId::RacingView: return "RacingView";
    case UIFormId::GamingPackageView: return "GamingPackageView";
    case UIFormId::GamingPackageView1: return "GamingPackageView1";
  }
  // Reached only when no case matched; negative ids keep their sign, so -5 gives "-5".
  return std::to_string(uiFormId);
}

}  // namespace Vorn::Main

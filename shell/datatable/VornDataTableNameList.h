/*
 * Holds the table names as a compile-time array of string views. The views point at string
 * literals, which live as long as the program, so a caller may keep one without copying its text.
 * The array is a static member, so it is read through the class name and no object is needed.
 */
#pragma once
// The 28 data tables, in the order they are loaded at start-up.
#include <array>
#include <string_view>

namespace Vorn::Main {

class VornDataTableNameList {
 public:
  // The order is close to alphabetical but not quite: the two VovOrIdavudor names stand before
  // PlayerDataInfo, so sorting the list would change the load order. The size is written by hand
  // and must change with the list. A 29th name does not compile while the size is 28, but with
  // only 27 names the code still compiles and DataTableNames[27] is an empty view. Letter case
  // varies, as in "Sortinfo" beside "SoundInfo", and is part of the name.
  static constexpr std::array<std::string_view, 28> DataTableNames = {"AchievementInfo",
                                                                      "AIinfo",
                                                                      "BioInfo",
                                                                      "DailyTaskInfo",
                                                                      "EntityInfo",
                                                                      "GameInfo",
                                                                      "GamePackageInfo",
                                                                      "GradeInfo",
                                                                      "LocalAssetInfo",
                                                                      "LocalExchangeInfo",
                                                                      "LocalMissionInfo",
                                                                      "LocalPiggyBankInfo",
                                                                      "LocalStrategyInfo",
                                                                      "LocalWithdrawalInfo",
                                                                      "VovOrIdavudorLevelInfo",
                                                                      "VovOrIdavudorSplitInfo",
                                                                      "PlayerDataInfo",
                                                                      "SceneInfo",
                                                                      "Shop",
                                                                      "Sortinfo",
                                                                      "SoundInfo",
                                                                      "SpotItDifference",
                                                                      "TaskSystemInfo",
                                                                      "Typeinfo",
                                                                      "UIFormInfo",
                                                                      "ZombieBossSkillInfo",
                                                                      "ZombieInfo",
                                                                      "ZombieShootWeaponInfo"};
};

}  // namespace Vorn::Main

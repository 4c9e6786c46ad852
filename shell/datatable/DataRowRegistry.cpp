/*
 * Ties each table name to its row class and finds the pairing by short or full name. Make takes
 * the class as a template argument and hides it behind three type-erased functions, so the reader
 * and the converter handle any row through engine::DataRowBase and DataRowColumns alone. The list
 * is built once and never changes afterwards, so the pointers given out by the lookups stay valid
 * and are not owned by the caller.
 */
#include "shell/datatable/DataRowRegistry.h"

#include "engine/app/DataTableComponent.h"
#include "shell/datatable/DataTableExtension.h"
#include "shell/datatable/VornAIinfo.h"
#include "shell/datatable/VornAchievementInfo.h"
#include "shell/datatable/VornBioInfo.h"
#include "shell/datatable/VornDailyTaskInfo.h"
#include "shell/datatable/VornEntityInfo.h"
#include "shell/datatable/VornGameInfo.h"
#include "shell/datatable/VornGamePackageInfo.h"
#include "shell/datatable/VornGradeInfo.h"
#include "shell/datatable/VornLocalAssetInfo.h"
#include "shell/datatable/VornLocalExchangeInfo.h"
#include "shell/datatable/VornLocalMissionInfo.h"
#include "shell/datatable/VornLocalPiggyBankInfo.h"
#include "shell/datatable/VornLocalStrategyInfo.h"
#include "shell/datatable/VornLocalWithdrawalInfo.h"
#include "shell/datatable/VornPlayerDataInfo.h"
#include "shell/datatable/VornSceneInfo.h"
#include "shell/datatable/VornShop.h"
#include "shell/datatable/VornSortinfo.h"
#include "shell/datatable/VornSoundInfo.h"
#include "shell/datatable/VornSpotItDifference.h"
#include "shell/datatable/VornTaskSystemInfo.h"
#include "shell/datatable/VornTypeinfo.h"
#include "shell/datatable/VornUIFormInfo.h"
#include "shell/datatable/VornVovOrIdavudorLevelInfo.h"
#include "shell/datatable/VornVovOrIdavudorSplitInfo.h"
#include "shell/datatable/VornZombieBossSkillInfo.h"
#include "shell/datatable/VornZombieInfo.h"
#include "shell/datatable/VornZombieShootWeaponInfo.h"

namespace Vorn::Main {

namespace {

// T must be default-constructible and derive from both engine::DataRowBase and DataRowColumns. The
// name must be T's own without the class prefix: "Shop" for VornShop gives the full name
// "Vorn.Main.VornShop". The compiler cannot check that the two agree.
template <typename T> DataRowType Make(const char* tableName) {
  DataRowType type;
  type.tableName = tableName;
  type.fullName = std::string(DataTableExtension::DataRowClassPrefixName) + tableName;
  type.create = [] { return std::unique_ptr<engine::DataRowBase>(new T()); };
  // Casts down from the engine base to T, then converts up to T's DataRowColumns part through the
  // return type. static_cast makes no run-time test, so the row must come from this same
  // descriptor's create; a row of another class would be undefined behaviour.
  type.columns = [](engine::DataRowBase& row) -> DataRowColumns& { return static_cast<T&>(row); };
  // CreateDataTable needs the row class at compile time, while callers pick it at run time by
  // name; the lambda fixes T here to bridge the two.
  type.createTable = [](engine::DataTableComponent& component, const std::string& name) -> engine::DataTableBase* {
    return component.CreateDataTable<T>(name);
  };
  return type;
}

}  // namespace

// Built on the first call, which C++ makes safe against concurrent callers, and so usable from
// other static initialisers too. A new row class needs its include and a Make line here, or
// neither lookup finds it.
const std::vector<DataRowType>& DataRowRegistry::All() {
  static const std::vector<DataRowType> types = {
      Make<VornAchievementInfo>("AchievementInfo"),
      Make<VornAIinfo>("AIinfo"),
      Make<VornBioInfo>("BioInfo"),
      Make<VornDailyTaskInfo>("DailyTaskInfo"),
      Make<VornEntityInfo>("EntityInfo"),
      Make<VornGameInfo>("GameInfo"),
      Make<VornGamePackageInfo>("GamePackageInfo"),
      Make<VornGradeInfo>("GradeInfo"),
      Make<VornLocalAssetInfo>("LocalAssetInfo"),
      Make<VornLocalExchangeInfo>("LocalExchangeInfo"),
      Make<VornLocalMissionInfo>("LocalMissionInfo"),
      Make<VornLocalPiggyBankInfo>("LocalPiggyBankInfo"),
      Make<VornLocalStrategyInfo>("LocalStrategyInfo"),
      Make<VornLocalWithdrawalInfo>("LocalWithdrawalInfo"),
      Make<VornVovOrIdavudorLevelInfo>("VovOrIdavudorLevelInfo"),
      Make<VornVovOrIdavudorSplitInfo>("VovOrIdavudorSplitInfo"),
      Make<VornPlayerDataInfo>("PlayerDataInfo"),
      Make<VornSceneInfo>("SceneInfo"),
      Make<VornShop>("Shop"),
      Make<VornSortinfo>("Sortinfo"),
      Make<VornSoundInfo>("SoundInfo"),
      Make<VornSpotItDifference>("SpotItDifference"),
      Make<VornTaskSystemInfo>("TaskSystemInfo"),
      Make<VornTypeinfo>("Typeinfo"),
      Make<VornUIFormInfo>("UIFormInfo"),
      Make<VornZombieBossSkillInfo>("ZombieBossSkillInfo"),
      Make<VornZombieInfo>("ZombieInfo"),
      Make<VornZombieShootWeaponInfo>("ZombieShootWeaponInfo"),
  };
  return types;
}

// The match is exact and case-sensitive; nullptr tells the caller that no row class has this name.
const DataRowType* DataRowRegistry::FindByFullName(std::string_view fullTypeName) {
  for (const DataRowType& type : All())
    if (type.fullName == fullTypeName) return &type;
  return nullptr;
}

// Expects the bare table name: "GameInfo" matches, "GameInfo_Extra" does not, as the part after
// '_' is cut off only in DataTableExtension::ResolveDataTable.
const DataRowType* DataRowRegistry::FindByTableName(std::string_view tableName) {
  for (const DataRowType& type : All())
    if (type.tableName == tableName) return &type;
  return nullptr;
}

}  // namespace Vorn::Main

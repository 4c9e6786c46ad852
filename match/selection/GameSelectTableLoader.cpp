/*
 * Copies the engine's data tables into the static GameSelectTables, which GameSelectManager reads
 * once in its Init. Loading again therefore does not reach an existing manager until ResetInstance
 * drops it.
 */
#include "match/selection/GameSelectTableLoader.h"

#include "engine/app/DataTable.h"
#include "engine/app/DataTableComponent.h"
#include "engine/core/Log.h"
#include "match/selection/GameSelectTables.h"
#include "shell/datatable/VornAIinfo.h"
#include "shell/datatable/VornGameInfo.h"
#include "shell/datatable/VornSortinfo.h"
#include "shell/datatable/VornTypeinfo.h"

namespace Vorn::Main {

bool GameSelectTableLoader::LoadFrom(const engine::DataTableComponent* dataTables) {
  // Clearing comes first, so a failed load leaves empty tables instead of rows from an earlier
  // one.
  GameSelectTables::Clear();
  const auto* games = dataTables != nullptr ? dataTables->GetDataTable<VornGameInfo>() : nullptr;
  if (games == nullptr) {
    engine::Log::Error("Game selection: the GameInfo table is not loaded");
    return false;
  }
  for (const VornGameInfo* g : games->GetAllDataRows()) {
    GameSelectTables::GameInfoRow row;
    row.Id = g->Id();
    row.Name = g->Name;
    row.Icon = g->Icon;
    row.Type1 = g->Type1;
    row.Type2 = g->Type2;
    row.Type3 = g->Type3;
    row.NEW = g->NEW;
    // The position is the player count's number minus 1, the same order in which Init passes the
    // columns to SetIndex.
    row.Index = {g->Index1P, g->Index2P, g->Index3P, g->Index4P, g->Index2V2, g->IndexWifi};
    row.ColorIndex = g->ColorIndex;
    row.Difficulty.assign(g->Difficulty.begin(), g->Difficulty.end());
    GameSelectTables::GameInfo.push_back(std::move(row));
  }
  if (const auto* sort = dataTables->GetDataTable<VornSortinfo>()) {
    // Only row 1 is used; without it Sortinfo stays empty and the manager keeps all its rule
    // values, the cap included, at 0.
    if (const VornSortinfo* s = sort->GetDataRow(1)) {
      // Filled by position: the values are all ints, so a swapped pair would compile and silently
      // change the ranking.
      GameSelectTables::Sortinfo = GameSelectTables::SortinfoRow{
          s->MaxIndex, s->FirstAdd, s->GameAdd, s->ContinueAdd, s->MinMinus, s->Minus, s->SameAdd, s->TypeAdd, s->Hot};
    }
  }
  if (const auto* ai = dataTables->GetDataTable<VornAIinfo>()) {
    for (const VornAIinfo* a : ai->GetAllDataRows()) {
      GameSelectTables::AIinfo[a->Id()] = {std::vector<int>(a->AI1P.begin(), a->AI1P.end()),
                                           std::vector<int>(a->AI2P.begin(), a->AI2P.end()),
                                           std::vector<int>(a->AI3P.begin(), a->AI3P.end())};
    }
  }
  if (const auto* types = dataTables->GetDataTable<VornTypeinfo>()) {
    for (const VornTypeinfo* t : types->GetAllDataRows()) GameSelectTables::Typeinfo[t->Id()] = t->Language;
  }
  return true;
}

}  // namespace Vorn::Main

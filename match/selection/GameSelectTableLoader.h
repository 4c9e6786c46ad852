#pragma once
// Fills GameSelectTables from the loaded GameInfo, Sortinfo, AIinfo and Typeinfo data tables, in
// file order. Run after the preload and before the game selection is first used.
namespace engine {
class DataTableComponent;
}

namespace Vorn::Main {

class GameSelectTableLoader {
 public:
  // False (logged) when the GameInfo table is missing; the other tables are optional.
  static bool LoadFrom(const engine::DataTableComponent* dataTables);
};

}  // namespace Vorn::Main

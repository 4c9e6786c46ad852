#pragma once
// The table rows the game selection and the menu forms read: GameInfo, Sortinfo row 1, AIinfo and
// Typeinfo, in the columns used here. The entry component fills them from the loaded data tables
// after the preload; tests fill their own.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Main {

class GameSelectTables {
 public:
  struct GameInfoRow {
    int Id = 0;
    std::string Name;
    std::string Icon;
    int Type1 = 0, Type2 = 0, Type3 = 0;
    bool NEW = false;
    // Index1P, Index2P, Index3P, Index4P, Index2V2, IndexWifi.
    std::array<int, 6> Index{};
    int ColorIndex = 0;
    std::vector<int> Difficulty;
  };
  struct SortinfoRow {
    int MaxIndex = 0, FirstAdd = 0, GameAdd = 0, ContinueAdd = 0, MinMinus = 0, Minus = 0, SameAdd = 0, TypeAdd = 0,
        Hot = 0;
  };
  struct AIinfoRow {
    std::vector<int> AI1P, AI2P, AI3P;
  };

  static inline std::vector<GameInfoRow> GameInfo;
  static inline std::optional<SortinfoRow> Sortinfo;
  static inline std::map<int, AIinfoRow> AIinfo;
  // Typeinfo id to its dictionary key (the Language column).
  static inline std::map<int, std::string> Typeinfo;

  static const GameInfoRow* FindGame(int gameID);
  static void Clear();
};

}  // namespace Vorn::Main

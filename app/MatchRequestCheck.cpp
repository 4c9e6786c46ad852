/*
 * Compares a --play request with what the data tables say the game offers. The mode and the
 * difficulty are checked against the game's GameInfo row, then the opponent count, if one was
 * given, against its AIinfo row; the first mismatch ends the check with a message. A table or row
 * that is not found skips its checks instead of failing them. The options must have passed
 * ParseAppOptions, because the mode is used as an array index here.
 */
#include "app/MatchRequestCheck.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/AppOptions.h"
#include "engine/platform/FileReader.h"
#include "match/MatchEnums.h"
#include "shell/datatable/DataRowRegistry.h"
#include "shell/datatable/DataTableReader.h"
#include "shell/datatable/VornAIinfo.h"
#include "shell/datatable/VornGameInfo.h"

namespace {

using Vorn::Main::DataTableReader;
using Vorn::Main::PlayerCountType;

// The rows of one text table of the data folder; empty when it cannot be read.
DataTableReader::Rows ReadTable(const std::string& dataDir, const std::string& name) {
  DataTableReader::Rows rows;
  const auto* type = Vorn::Main::DataRowRegistry::FindByTableName(name);
  const std::filesystem::path path = std::filesystem::path(dataDir) / "DataTables" / "Txt" / (name + ".txt");
  std::string text;
  if (!type || !engine::FileReader::ReadText(path.string(), text)) return rows;
  // A failed read drops whatever rows it had already added, so callers see either a whole table or
  // none.
  if (!DataTableReader::ReadText(*type, text, rows)) rows.clear();
  return rows;
}

// The result points into `rows`, so the caller must keep them alive while using it. The first row
// with the id wins, and rows of another type are skipped by the cast.
template <class Row> const Row* Find(const DataTableReader::Rows& rows, int id) {
  for (const auto& r : rows)
    if (auto* row = dynamic_cast<const Row*>(r.get()); row && row->Id() == id) return row;
  return nullptr;
}

std::string List(const std::vector<int>& values) {
  std::string s;
  for (int v : values) s += (s.empty() ? "" : ", ") + std::to_string(v);
  return s;
}

PlayerCountType ModeOf(const std::string& name) {
  for (int v = 1; v <= 5; ++v)
    if (Vorn::Main::ToString(static_cast<PlayerCountType>(v)) == name) return static_cast<PlayerCountType>(v);
  // Reached only for a name outside the five modes, which ParseAppOptions has already refused.
  return PlayerCountType::WifiPlayer;
}

}  // namespace

bool CheckMatchRequest(const std::string& dataDir, const AppOptions& options, std::string& error) {
  if (!options.playGameId) return true;
  const int id = *options.playGameId;
  const std::string game = std::to_string(id) + " (" + Vorn::Main::ToString(static_cast<Vorn::Main::GameID>(id)) + ")";
  const PlayerCountType mode = ModeOf(options.playMode);

  const auto gameRows = ReadTable(dataDir, "GameInfo");
  if (const auto* info = Find<Vorn::Main::VornGameInfo>(gameRows, id)) {
    // The order must follow the values of PlayerCountType, which start at 1: mode 2 reads element
    // 1, Index2P. A weight of 0 or less means the game is not offered in that mode.
    const int weights[] = {info->Index1P, info->Index2P, info->Index3P, info->Index4P, info->Index2V2};
    if (weights[static_cast<int>(mode) - 1] <= 0) {
      error = "--play " + game + " is not played in the mode " + options.playMode;
      return false;
    }
    const std::vector<int> levels(info->Difficulty.begin(), info->Difficulty.end());
    // Only a difficulty that was asked for is checked. With levels 1 and 2, "--difficulty 3" fails
    // and the message ends in "offers 1, 2".
    if (options.playDifficulty && std::find(levels.begin(), levels.end(), *options.playDifficulty) == levels.end()) {
      error = "--difficulty " + std::to_string(*options.playDifficulty) + ": game " + game + " offers " + List(levels);
      return false;
    }
  }

  if (!options.playOpponents) return true;
  const auto aiRows = ReadTable(dataDir, "AIinfo");
  const auto* ai = Find<Vorn::Main::VornAIinfo>(aiRows, id);
  if (!ai) return true;
  // As the opponent slider offers them: the mode's list, its default count when the list is
  // empty, and none for four people or two against two.
  std::vector<int> counts;
  const int place = static_cast<int>(mode) - 1;
  if (place <= 2) {
    const std::vector<int32_t>& list = place == 0 ? ai->AI1P : place == 1 ? ai->AI2P : ai->AI3P;
    counts.assign(list.begin(), list.end());
    // With an empty AI2P and a Default of {3, 2}, two people (place 1) are offered 2 opponents; a
    // Default too short for the place gives 0.
    if (counts.empty()) counts.push_back(place < static_cast<int>(ai->Default.size()) ? ai->Default[place] : 0);
  } else {
    counts.push_back(0);
  }
  if (std::find(counts.begin(), counts.end(), *options.playOpponents) == counts.end()) {
    error = "--opponents " + std::to_string(*options.playOpponents) + ": game " + game + " in the mode " +
            options.playMode + " offers " + List(counts);
    return false;
  }
  return true;
}

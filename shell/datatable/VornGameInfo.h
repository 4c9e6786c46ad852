#pragma once
// Row of the table "GameInfo": a game's icon, its rank weight in every player-count list,
// its categories, the "new" badge, its theme colour and its difficulty levels. The numbered
// columns Index2V2 and Type1..Type3 are also kept as keyed groups after every parse.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornGameInfo : public VornDataRow {
 public:
  std::string Name;
  std::string Icon;
  int Index1P = 0;
  int Index2P = 0;
  int Index3P = 0;
  int Index4P = 0;
  int Index2V2 = 0;
  int IndexWifi = 0;
  int Type1 = 0;
  int Type2 = 0;
  int Type3 = 0;
  bool NEW = false;
  int ColorIndex = 0;
  std::vector<int32_t> Difficulty;

  void Columns(DataRowFields& fields) override;

  // Keyed groups. A failed look-up gives no value and, when `error` is given, the message.
  int Index2VCount() const { return int(m_Index2V.size()); }
  std::optional<int> GetIndex2V(int id, std::string* error = nullptr) const;
  std::optional<int> GetIndex2VAt(int index, std::string* error = nullptr) const;
  int TypeCount() const { return int(m_Type.size()); }
  std::optional<int> GetType(int id, std::string* error = nullptr) const;
  std::optional<int> GetTypeAt(int index, std::string* error = nullptr) const;

 protected:
  void GeneratePropertyArray() override;

 private:
  std::vector<std::pair<int, int>> m_Index2V;
  std::vector<std::pair<int, int>> m_Type;
};

}  // namespace Vorn::Main

#pragma once
// Reading a wave list from a game's tuning: each row's `waveCount` and `intervalTime`, then the
// game's own members (`readRow`) and rules (`rowError`: "" when the row is fine). An empty list, a
// negative waveCount, an interval under one second or a row that breaks the game's rules is an
// error at that row's JSON path, so the tuning file is not used. A list holds at most 100 rows, a
// row at most 1000 waves 10 minutes apart.
#include <functional>
#include <string>
#include <vector>

#include "match/kit/TuningReader.h"

namespace Vorn::Main {

template <class Row>
void ReadWaveList(TuningReader& r, const char* key, std::vector<Row>& rows,
                  const std::function<void(TuningReader&, Row&)>& readRow,
                  const std::function<std::string(const Row&, size_t index)>& rowError) {
  r.List<Row>(
      key, rows,
      [&readRow](TuningReader& item, Row& row) {
        item.Number("waveCount", row.waveCount, 0, 1000);
        item.Number("intervalTime", row.intervalTime, 1, 600);
        readRow(item, row);
      },
      100);
  if (!r.ok()) return;
  if (rows.empty()) {
    r.Reject(key, "needs at least one row");
    return;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string error;
    if (rows[i].waveCount < 0)
      error = "needs a waveCount of 0 or more";
    else if (rows[i].intervalTime < 1)
      error = "needs an intervalTime of at least 1 second";
    else
      error = rowError(rows[i], i);
    if (!error.empty()) {
      r.Reject((std::string(key) + "/" + std::to_string(i)).c_str(), error);
      return;
    }
  }
}

}  // namespace Vorn::Main

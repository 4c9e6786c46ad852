/*
 * Searches and empties the static tables; a row pointer from FindGame is invalid after Clear or
 * once GameInfo grows.
 */
#include "match/selection/GameSelectTables.h"

namespace Vorn::Main {

const GameSelectTables::GameInfoRow* GameSelectTables::FindGame(int gameID) {
  for (const GameInfoRow& row : GameInfo) {
    if (row.Id == gameID) return &row;
  }
  return nullptr;
}

void GameSelectTables::Clear() {
  GameInfo.clear();
  Sortinfo.reset();
  AIinfo.clear();
  Typeinfo.clear();
}

}  // namespace Vorn::Main

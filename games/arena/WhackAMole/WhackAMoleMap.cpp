/*
 * Builds the match's grid of holes by copying one template per cell. Init first clears the
 * previous grid, turns the difficulty into a row index and reads that index from four parallel
 * lists. The holes are listed row by row, and ResetItem destroys exactly what that list holds.
 */
#include "games/arena/WhackAMole/WhackAMoleMap.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "games/arena/WhackAMole/WhackAMoleMapHole.h"
#include "match/GamingData.h"

namespace Vorn::Main {

int WhackAMoleMap::GridIndex(int difficulty) {
  if (difficulty >= 1 && difficulty <= 4) return difficulty - 1;
  engine::Log::Warning("WhackAMole: no hole grid for difficulty " + std::to_string(difficulty) +
                       "; the Hard grid is used.");
  return 2;
}

void WhackAMoleMap::Init(const GamingData& gamingData) {
  ResetItem();
  int k = GridIndex(static_cast<int>(gamingData.gameAIType));
  gameAIIndex = k;
  size_t i = static_cast<size_t>(k);
  // Each list must reach the chosen row before it is indexed; on failure the map stays empty,
  // though gameAIIndex is already set.
  if (_holePre == nullptr || _holeParent == nullptr || i >= _startPos.size() || i >= offestx.size() ||
      i >= offesty.size() || i >= _holeNum.size()) {
    engine::Log::Error("WhackAMole: the map has no hole template or no grid for row " + std::to_string(k) + ".");
    return;
  }
  const int columns = static_cast<int>(_holeNum[i].x), rows = static_cast<int>(_holeNum[i].y);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      engine::GameObject* copy = engine::GameObject::Instantiate(_holePre, _holeParent);
      copy->SetName("Hole" + std::to_string(row) + "_" + std::to_string(column));
      // With a start of (-2, 0, 1) and offsets 1.5 and 1, row 1, column 2 lands at (1, 0, 0).
      copy->transform()->SetPosition({_startPos[i].x + offestx[i] * static_cast<float>(column), _startPos[i].y,
                                      _startPos[i].z - offesty[i] * static_cast<float>(row)});
      // The template is kept inactive, so its copy has to be switched on.
      copy->SetActive(true);
      auto* hole = copy->GetComponent<WhackAMoleMapHole>();
      if (hole == nullptr) hole = copy->AddComponent<WhackAMoleMapHole>();
      hole->Bind();
      whackAMoleMapHoles.push_back(hole);
    }
  }
}

void WhackAMoleMap::ResetItem() {
  for (WhackAMoleMapHole* hole : whackAMoleMapHoles) engine::GameObject::Destroy(hole->gameObject());
  whackAMoleMapHoles.clear();
}

}  // namespace Vorn::Main

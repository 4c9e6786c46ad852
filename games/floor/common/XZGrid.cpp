/*
 * Maps floor positions to cells and keeps the cells' values in one flat array. GetIndex turns a
 * position into unbounded indices, IsInside decides whether they name a cell, and only then does
 * Slot turn them into an array place; GetValue and SetValue must keep that order, since Slot
 * checks nothing.
 */
#include "games/floor/common/XZGrid.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Main {

XZGrid::XZGrid(int width, int height, float cellSize, engine::Vector3 originPosition)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _cellSize(cellSize),
      _originPosition(originPosition),
      _gridArray(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0) {}

int XZGrid::IndexOf(float offset) const {
  // Floor and not a plain cast: with cells of 0.5 an offset of -0.2 gives -0.4 and so cell -1,
  // where cutting off the fraction would put it in cell 0.
  double cells = std::floor(static_cast<double>(offset) / static_cast<double>(_cellSize));
  // Far outside (or not a number): a cell no grid holds, without overflowing an int.
  constexpr double kFar = 1 << 30;
  // Written as a negation because every ordered comparison with a not-a-number is false, so that
  // case leaves here too and never reaches the cast.
  if (!(cells > -kFar)) return -(1 << 30);
  if (cells > kFar) return 1 << 30;
  return static_cast<int>(cells);
}

void XZGrid::GetIndex(engine::Vector3 worldPosition, int& i, int& j) const {
  i = IndexOf(worldPosition.x - _originPosition.x);
  j = IndexOf(worldPosition.z - _originPosition.z);
}

engine::Vector3 XZGrid::GetWorldPosition(int i, int j) const {
  return {_cellSize * static_cast<float>(i) + _originPosition.x, _originPosition.y,
          _cellSize * static_cast<float>(j) + _originPosition.z};
}

engine::Vector3 XZGrid::GetWorldCenterPosition(int i, int j) const {
  return GetWorldPosition(i, j) + engine::Vector3(_cellSize / 2, 0, _cellSize / 2);
}

// The far edges count as inside here but belong to no cell: with origin 0 and 10 cells of size 1,
// x = 10 passes, yet GetIndex gives 10 and GetValue 0.
bool XZGrid::Contains(engine::Vector3 p) const {
  return p.x >= _originPosition.x && p.x <= _originPosition.x + _cellSize * static_cast<float>(_width) &&
         p.z >= _originPosition.z && p.z <= _originPosition.z + _cellSize * static_cast<float>(_height);
}

int XZGrid::GetValue(int i, int j) const { return IsInside(i, j) ? _gridArray[Slot(i, j)] : 0; }

int XZGrid::GetValue(engine::Vector3 worldPosition) const {
  int i = 0, j = 0;
  GetIndex(worldPosition, i, j);
  return GetValue(i, j);
}

void XZGrid::SetValue(int i, int j, int value) {
  if (!IsInside(i, j)) return;
  int& cell = _gridArray[Slot(i, j)];
  int oldValue = cell;
  // Stored before the report, so a handler that reads the cell finds the new value.
  cell = value;
  if (OnGridValueChanged) OnGridValueChanged(i, j, oldValue, value);
}

void XZGrid::Fill(const std::vector<int>& vals) {
  // Entry k is cell (k mod width, k div width), so the list is the grid's own row order.
  size_t n = std::min(vals.size(), _gridArray.size());
  std::copy(vals.begin(), vals.begin() + static_cast<std::ptrdiff_t>(n), _gridArray.begin());
}

void XZGrid::Reset() { std::fill(_gridArray.begin(), _gridArray.end(), 0); }

}  // namespace Vorn::Main

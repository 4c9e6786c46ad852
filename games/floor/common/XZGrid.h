#pragma once
// A rectangle of square cells on the horizontal (x, z) plane with one integer per cell: the seat
// holding each floor cell in Coloring, the maze map in MemoryMaze. Cell (i, j) covers x from
// origin.x + i * cellSize to origin.x + (i + 1) * cellSize and z likewise with j; the grid has no
// height, so every position it gives has the origin's y. Single-cell writes are reported through
// OnGridValueChanged (also when the value stays the same); Fill and Reset report nothing.
#include <functional>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class XZGrid {
 public:
  // (i, j, oldValue, newValue); may be empty.
  std::function<void(int, int, int, int)> OnGridValueChanged;

  // A grid of zeros; a negative width or height counts as 0.
  XZGrid(int width, int height, float cellSize, engine::Vector3 originPosition);

  int Width() const { return _width; }
  int Height() const { return _height; }
  float CellSize() const { return _cellSize; }
  // The corner of cell (0, 0), the one with the smallest x and z.
  engine::Vector3 OriginPosition() const { return _originPosition; }

  // The cell under a position, rounded down (positions left of or below the origin give negative
  // indices); y is ignored and the indices are not clamped to the grid.
  void GetIndex(engine::Vector3 worldPosition, int& i, int& j) const;
  // The corner and the centre of a cell; the indices are not checked.
  engine::Vector3 GetWorldPosition(int i, int j) const;
  engine::Vector3 GetWorldCenterPosition(int i, int j) const;
  // True inside the rectangle, its four edges included.
  bool Contains(engine::Vector3 worldPosition) const;
  bool IsInside(int i, int j) const { return i >= 0 && j >= 0 && i < _width && j < _height; }

  // The cell's value, 0 outside the grid.
  int GetValue(int i, int j) const;
  int GetValue(engine::Vector3 worldPosition) const;
  // Stores the value and reports the change; ignored outside the grid.
  void SetValue(int i, int j, int value);
  // Cells row by row along x: entry y * width + x for cell (x, y). Entries beyond the grid are
  // ignored; cells beyond the list keep their values.
  void Fill(const std::vector<int>& vals);
  // Every cell 0.
  void Reset();

 private:
  size_t Slot(int i, int j) const {
    return static_cast<size_t>(j) * static_cast<size_t>(_width) + static_cast<size_t>(i);
  }
  int IndexOf(float offset) const;

  int _width;
  int _height;
  float _cellSize;
  engine::Vector3 _originPosition;
  std::vector<int> _gridArray;
};

}  // namespace Vorn::Main

/*
 * Turns a child count into a grid of equal cells. The two Calculate methods store the space the
 * grid asks for, and SetLayoutVertical works the columns and rows out again from the rectangle it
 * really got, then places both axes at once. Without a fixed count the height depends on the
 * current width, so the width has to be settled before CalculateLayoutInputVertical runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  int n = static_cast<int>(RectChildren().size());
  int cc = std::max(1, constraintCount);
  int minColumns = 0, prefColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = prefColumns = cc;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up to whole columns; the small subtraction stops a quotient a hair above a whole
    // number from adding one. 6 children in 3 rows give 2, 7 give 3.
    minColumns = prefColumns = static_cast<int>(std::ceil(n / static_cast<float>(cc) - 0.001f));
  } else {
    // With no fixed count one column is the least, and a near-square grid is preferred: 10
    // children give ceil(3.16) = 4 columns.
    minColumns = 1;
    prefColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  float pad = static_cast<float>(padding.horizontal());
  // Each column brings a gap and the last one is taken off again: 3 columns of 100 with spacing 10
  // need 330 - 10 = 320, plus padding.
  SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        pad + (cellSize.x + spacing.x) * prefColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(RectChildren().size());
  int cc = std::max(1, constraintCount);
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(cc) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = cc;
  } else {
    RectTransform* self = Self();
    float width = self ? self->rect().width : 0;
    // Adding one spacing to the room makes up for the last column having no gap: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                             (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
  }
  float space = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutVertical() {
  RectTransform* self = Self();
  if (!self) return;
  auto children = RectChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  float width = self->rect().width, height = self->rect().height;
  int cc = std::max(1, constraintCount);
  int cellCountX = 1, cellCountY = 1;
  auto fit = [](float room, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
  };
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = cc;
    if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = cc;
    if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX = fit(width - padding.horizontal(), cellSize.x, spacing.x);
    cellCountY = fit(height - padding.vertical(), cellSize.y, spacing.y);
  }
  // The corner's number splits into a right flag (remainder) and a lower flag (quotient), so
  // LowerRight = 3 sets both.
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellCountX;
    // Only occupied columns and rows count for alignment: 3 children with room for 5 columns are
    // aligned as a block 3 wide and 1 high.
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, (n + perMain - 1) / perMain);
  }
  Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Mirrors the index within the occupied block; with 3 columns, column 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

}  // namespace engine

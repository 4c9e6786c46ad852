#pragma once
// A recycled list or grid over a scroll view: however many items the list holds, it keeps only as
// many cells as fit in the viewport plus one line, moves and renames them as the view scrolls, and
// asks the owner to fill a cell whenever it shows another data index. It sits beside the scroll
// view on the same object; the owner gives the item count and the render callbacks, and the list
// holds no item data. Every live cell is named with the data index it shows, in decimal.
//
// A line is a row of cells in the vertical arrangement (cells fill a row left to right) and a
// column in the horizontal one (cells fill a column top to bottom); `maxPerLine` cells make a line.
// Positions are UI units from the content's top-left corner, x right and y up.
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Vorn::UI {

// An optional component of a cell template that the owner may use to remember a cell's index.
class UICell : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(UICell)
  int Idx() const { return idx_; }
  void SetIdx(int v) { idx_ = v; }

 private:
  int idx_ = 0;
};

class ScrollList : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(ScrollList)

  enum class Arrangement { Horizontal = 0, Vertical = 1 };
  enum class HorizontalAlign { Left = 0, Middle = 1, Right = 2 };
  enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

  using OnInitScrollList = std::function<void()>;
  using OnFirstInitScrollList = std::function<void()>;
  using OnItemRender = std::function<void(int index, engine::GameObject* cell)>;
  using OnCellForRowAtIndexPath = std::function<void(int index, engine::GameObject* cell, UICell* uiCell)>;

  OnInitScrollList onInitScrollList;
  OnFirstInitScrollList onFirstInitScrollList;
  OnItemRender onItemRender;
  OnCellForRowAtIndexPath onCellForRowAtIndexPath;
  int AddContentY = 0;
  bool mIsAutoLayout = true;
  Arrangement arrangement = Arrangement::Vertical;
  float rowSpace = 0, columuSpace = 0;
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  float marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;
  bool mForceRender = false;
  bool mHorizontalCenter = false;
  bool mIsSort = false;
  engine::GameObject* item = nullptr;  // the cell template
  int maxPerLine = 1;

  // Properties.
  const std::map<engine::GameObject*, UICell*>& ListCells() const { return mListCells; }
  int MaxPerLine() const { return maxPerLine; }
  void SetMaxPerLine(int max);
  engine::GameObject* Child() const { return item; }
  void SetChild(engine::GameObject* child) { SetItem(child); }
  int ChildCount() const { return childCount; }
  void SetChildCountProperty(int value) { SetChildCount(value, false); }
  engine::Vector2 ViewPort() const { return viewPort; }
  engine::ScrollRect* scrollRect() const { return mScrollRect; }
  engine::Vector2 ContentSize() const;
  engine::Vector2 ItemSize() const { return mItemSize; }
  int totalCount() const { return mTotalCount; }

  void SetItem(engine::GameObject* child);
  void ReSize(engine::Vector2 nsize);
  void ReBuild();
  void SetChildCount(int value, bool forceRender);
  void AddChild(int index);
  void RemoveChild(int index);
  void SetViewPort(engine::Vector2 port);
  void SetArrangement(Arrangement arr) { arrangement = arr; }
  void SetHorizontal(HorizontalAlign h) { horizontalAlign = h; }
  void SetVerticle(VerticalAlign v) { verticalAlign = v; }
  void BackTop();
  void BackBottom();
  void RefreshViewItem();
  // Scrolls by normalised position to the line of `index` (an empty list does not move).
  void JumpToViewItem(int index, bool ani);
  // Scrolls so the line of `index` sits at `align` (0 top/left edge ... 1 bottom/right edge).
  void JumpToViewItem(int index, float align);
  engine::Vector2 GetCutContentPosition() const;
  void SetCutContentPosition(engine::Vector2 pos);
  int GetCurLineIndex() const;
  void UpdateRectItem(int curLineIndex, bool forceRender);
  void OnValueChanged(const engine::Vector2& vec);
  void AddCell(engine::GameObject* cell, UICell* uiCell);

  void Awake() override;
  void Start() override;

 private:
  engine::RectTransform* CreateItem(int index);
  void ResetChildren();
  void OnCellForRowAtIndex(engine::GameObject* child, int idx);
  void Render(engine::GameObject* cell, int idx);
  void Place(engine::RectTransform* cell, int index);
  void ApplySibling(engine::GameObject* cell, int index, int curLineIndex);
  int Lines() const;  // lines the items need

  std::map<engine::GameObject*, UICell*> mListCells;
  engine::ScrollRect* mScrollRect = nullptr;
  engine::Vector2 viewPort{0, 0};
  engine::RectTransform* mContent = nullptr;
  engine::Vector2 mItemSize{0, 0};
  std::vector<engine::RectTransform*> mItems;
  std::set<int> mHideIdxItems;
  std::map<int, int> mContains;
  std::vector<int> mOutOfContains;
  int childCount = 0;
  int mScrollLineIndex = 0;
  int mTotalCount = 0;
  engine::Vector2 mStartPos{0, 0};
  int mStartIndex = 0, mEndIndex = 0;
  engine::Vector2 mTempVector2{0, 0};
};

}  // namespace Vorn::UI

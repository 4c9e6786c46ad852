/*
 * A scrolling list that draws many items with enough cells to fill the viewport. SetItem measures
 * the template and fits it to the view, ReBuild derives the number of pooled lines and the start
 * position, and SetChildCount fills the pool and sizes the content. From then on scrolling, jumps
 * and refreshes meet in UpdateRectItem, which gives cells outside the visible range to items that
 * have none. A cell's name holds the data index it shows, so code outside must not rename cells.
 */
#include "framework/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vorn::UI {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Place and GetCurLineIndex measure from the top-left corner, with y negative going down inside
// the content. Content and cells both need this anchoring for their numbers to agree.
void AnchorTopLeft(RectTransform* rt) {
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
}

// The data index a cell shows, from its name.
int CellIndex(const GameObject* cell) { return std::atoi(cell->name().c_str()); }

}  // namespace

void ScrollList::Awake() {
  mScrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  mContent = mScrollRect != nullptr ? mScrollRect->content() : nullptr;
  if (mContent != nullptr) AnchorTopLeft(mContent);
}

void ScrollList::Start() {
  // The layout divides by maxPerLine, so it is brought to at least 1 before SetItem runs.
  if (maxPerLine == 0) maxPerLine = 1;
  if (maxPerLine < 0) {
    engine::Log::Warning("ScrollList " + gameObject()->name() + ": " + std::to_string(maxPerLine) +
                         " cells per line; one is used.");
    maxPerLine = 1;
  }
  if (mContent == nullptr) {
    engine::Log::Warning("ScrollList: the scroll view " + gameObject()->name() + " has no content.");
    return;
  }
  RectTransform* view = mScrollRect->viewport() != nullptr ? mScrollRect->viewport() : nullptr;
  if (view != nullptr && view->rect().width != 0)
    viewPort = {view->rect().width, view->rect().height};
  else if (RectTransform* own = RectTransform::Of(transform()))
    viewPort = {own->rect().width, own->rect().height};
  if (item != nullptr)
    SetItem(item);
  else
    ReBuild();
  // Comes after the layout, so the callback can set the child count and see cells appear. A list
  // without content returns above and does not get this call.
  if (onInitScrollList) onInitScrollList();
}

void ScrollList::SetMaxPerLine(int max) {
  if (max < 1) {
    engine::Log::Warning("ScrollList " + gameObject()->name() + ": " + std::to_string(max) +
                         " cells per line refused; one is used.");
    max = 1;
  }
  maxPerLine = max;
  // Keeps the cell size and spacing that SetItem fitted; ReBuild recomputes the pool, the
  // positions and the content size.
  ReBuild();
}

Vector2 ScrollList::ContentSize() const {
  if (mContent == nullptr) return {0, 0};
  return {mContent->rect().width, mContent->rect().height};
}

void ScrollList::SetItem(GameObject* child) {
  if (child == nullptr) return;
  item = child;
  if (RectTransform* rt = RectTransform::Of(child)) {
    AnchorTopLeft(rt);
    rt->SetAnchoredPosition({0, 0});
    mItemSize = {rt->rect().width, rt->rect().height};
    const float n = static_cast<float>(maxPerLine);
    if (arrangement == Arrangement::Vertical) {
      // The width left for one cell. A view of 320 with 3 cells, gaps of 10 and no margins gives
      // 100. Auto layout then shrinks a 120 by 60 cell to 100 by 50, or keeps an 80-wide cell and
      // widens the gaps to (320 - 240) / 2 = 40.
      const float avail = (viewPort.x - columuSpace * (n - 1) - marginLeft - marginRight) / n;
      if (maxPerLine < 2) {
        // A single column has its width capped without scaling the height. It is also kept out of
        // the branch below, where n - 1 would be zero.
        if (mItemSize.x > avail) mItemSize.x = avail;
      } else if (mIsAutoLayout) {
        if (mItemSize.x > avail) {
          mItemSize.y = mItemSize.y * avail / mItemSize.x;
          mItemSize.x = avail;
        } else if (mItemSize.x < avail) {
          columuSpace = (viewPort.x - mItemSize.x * n - marginLeft - marginRight) / (n - 1);
        }
      }
    } else if (arrangement == Arrangement::Horizontal) {
      const float avail = (viewPort.y - rowSpace * (n - 1) - marginTop - marginBottom) / n;
      if (maxPerLine < 2) {
        if (mItemSize.y > avail) mItemSize.y = avail;
      } else if (mIsAutoLayout) {
        if (mItemSize.y > avail) {
          mItemSize.x = mItemSize.x * avail / mItemSize.y;
          mItemSize.y = avail;
        } else if (mItemSize.y < avail) {
          rowSpace = (viewPort.y - mItemSize.y * n - marginTop - marginBottom) / (n - 1);
        }
      }
    }
  }
  ReBuild();
}

void ScrollList::ReSize(Vector2 nsize) {
  // SetItem may have stored a widened gap here; starting from 0 makes the fit depend on the new
  // size alone.
  columuSpace = 0;
  if (mScrollRect != nullptr && mScrollRect->viewport() != nullptr && mScrollRect->viewport()->rect().width != 0)
    viewPort = {mScrollRect->viewport()->rect().width, mScrollRect->viewport()->rect().height};
  if (item == nullptr) return;
  // A size of (0, 0) means that the template keeps its own.
  if (nsize != Vector2(0, 0))
    if (RectTransform* rt = RectTransform::Of(item)) rt->SetSizeDelta(nsize);
  SetItem(item);
}

void ScrollList::ResetChildren() {
  // Forgets the cells but leaves the objects under the content, inactive, where CreateItem picks
  // them up again by child position.
  mItems.clear();
  for (int i = 0; i < mContent->childCount(); ++i) mContent->GetChild(i)->gameObject()->SetActive(false);
}

void ScrollList::ReBuild() {
  if (mScrollRect == nullptr || mContent == nullptr || item == nullptr) return;
  ResetChildren();
  const float n = static_cast<float>(maxPerLine);
  if (arrangement == Arrangement::Vertical) {
    // Lines that can be partly visible at once. A view of 500 with 90-high cells and gaps of 10
    // gives floor(590 / 100) + 1 = 6.
    mTotalCount = static_cast<int>(std::floor((viewPort.y + mItemSize.y) / (mItemSize.y + rowSpace))) + 1;
    mStartPos = {0, -marginTop};
    const float lineWidth = mItemSize.x * n + columuSpace * (n - 1);
    if (horizontalAlign == HorizontalAlign::Left)
      mStartPos.x = marginLeft;
    else if (horizontalAlign == HorizontalAlign::Middle)
      mStartPos.x = viewPort.x * 0.5f - lineWidth * 0.5f;
    else if (horizontalAlign == HorizontalAlign::Right)
      mStartPos.x = viewPort.x - marginRight - lineWidth;
  } else if (arrangement == Arrangement::Horizontal) {
    const int f = static_cast<int>(std::floor((viewPort.x + mItemSize.x) / (mItemSize.x + columuSpace)));
    mTotalCount = f + 1;
    mStartPos = {marginLeft, 0};
    const float lineHeight = mItemSize.y * n + rowSpace * (n - 1);
    if (verticalAlign == VerticalAlign::Top) {
      mStartPos.y = -marginTop;
    } else if (verticalAlign == VerticalAlign::Middle) {
      mStartPos.y = -(viewPort.y * 0.5f - lineHeight * 0.5f);
      // Centres a short list along the scroll axis, counting one item per line. The start is
      // worked out here, so a later SetChildCount alone does not centre again.
      if (mHorizontalCenter && childCount < f) {
        const float c = static_cast<float>(childCount);
        mStartPos.x = viewPort.x * 0.5f - (mItemSize.x * c + columuSpace * (c - 1)) * 0.5f;
      }
    } else if (verticalAlign == VerticalAlign::Bottom) {
      mStartPos.y = -(viewPort.y - marginBottom - lineHeight);
    }
  } else {
    mTotalCount = 0;
  }
  SetChildCount(childCount, false);
  BackTop();
  // Each rebuild would otherwise add another handler. Listeners that other code put on this event
  // are dropped as well.
  mScrollRect->onValueChanged().RemoveAllListeners();
  mScrollRect->onValueChanged().AddListener([this](const Vector2& v) { OnValueChanged(v); });
}

int ScrollList::Lines() const {
  return static_cast<int>(std::ceil(static_cast<double>(childCount) / std::max(maxPerLine, 1)));
}

void ScrollList::SetChildCount(int value, bool) {
  const int old = childCount;
  childCount = std::max(value, 0);
  // Without pooled lines the count is merely stored; ReBuild passes it in again once it has worked
  // out mTotalCount.
  if (mTotalCount < 1) return;
  while (static_cast<int>(mItems.size()) < std::min(value, mTotalCount * maxPerLine)) {
    const int k = static_cast<int>(mItems.size());
    // A new cell is named after its index, so UpdateRectItem takes it as already in place and does
    // not move it. It must therefore be placed here.
    if (RectTransform* cell = CreateItem(k)) Place(cell, k);
  }
  if (mContent == nullptr) return;
  const float lines = static_cast<float>(Lines());
  const Vector2 pos = mContent->anchoredPosition();
  if (arrangement == Arrangement::Horizontal) {
    const float width = marginLeft + marginRight + mItemSize.x * lines + columuSpace * (lines - 1);
    mContent->SetSizeDelta({width, viewPort.y + AddContentY});
    if (width > viewPort.x && pos.x < viewPort.x - width) mContent->SetAnchoredPosition({viewPort.x - width, pos.y});
  } else {
    const float height = marginTop + marginBottom + mItemSize.y * lines + rowSpace * (lines - 1) + AddContentY;
    mContent->SetSizeDelta({viewPort.x, height});
    // After the list shrinks, the content is pulled back so that the view does not show space past
    // its end: height 800, view 500 and position 400 give 300.
    if (height > viewPort.y && pos.y > height - viewPort.y) mContent->SetAnchoredPosition({pos.x, height - viewPort.y});
  }
  UpdateRectItem(GetCurLineIndex(), true);
  // Fires whenever the count rises from zero, so also when an emptied list is filled again.
  if (value >= 1 && old == 0 && onFirstInitScrollList) onFirstInitScrollList();
}

// The index is checked but not used to place the item. Visible cells are rendered inside this
// call, so the owner's data must already hold the new item.
void ScrollList::AddChild(int index) {
  if (index < 0) return;
  mStartIndex = maxPerLine * mScrollLineIndex;
  mEndIndex = maxPerLine * (mScrollLineIndex + mTotalCount);
  SetChildCount(childCount + 1, true);
}

void ScrollList::RemoveChild(int index) {
  if (index < 0 || index >= childCount) return;
  mStartIndex = maxPerLine * mScrollLineIndex;
  mEndIndex = maxPerLine * (mScrollLineIndex + mTotalCount);
  SetChildCount(childCount - 1, true);
}

void ScrollList::SetViewPort(Vector2 port) {
  const Vector2 d = port - viewPort;
  // Differences below about 0.00001 are ignored, because ReBuild scrolls the list back to the top.
  if (d.x * d.x + d.y * d.y < 1e-10f) return;
  viewPort = port;
  ReBuild();
}

void ScrollList::BackTop() {
  if (mContent != nullptr) mContent->SetAnchoredPosition({0, 0});
  UpdateRectItem(0, true);
}

void ScrollList::BackBottom() {
  if (mContent == nullptr) return;
  const Vector2 size = ContentSize();
  if (arrangement == Arrangement::Vertical)
    mContent->SetAnchoredPosition({0, size.y - viewPort.y});
  else
    mContent->SetAnchoredPosition({viewPort.x - size.x, 0});
  UpdateRectItem(Lines() + 1 - mTotalCount, true);
}

void ScrollList::RefreshViewItem() { UpdateRectItem(GetCurLineIndex(), true); }

void ScrollList::JumpToViewItem(int index, bool) {
  if (mScrollRect == nullptr) return;
  const int lines = Lines();
  if (lines == 0) {
    engine::Log::Warning("ScrollList " + gameObject()->name() + ": no item to jump to.");
    return;
  }
  const float line = static_cast<float>(index / std::max(maxPerLine, 1));
  // A vertical normalized position of 1 is the top, hence the subtraction. The position is a share
  // of the scrollable range, so the line lands near the edge, not exactly on it. Cells follow when
  // the scroll view reports the change to OnValueChanged.
  if (arrangement == Arrangement::Vertical)
    mScrollRect->SetVerticalNormalizedPosition(1 - line / lines);
  else
    mScrollRect->SetHorizontalNormalizedPosition(line / lines);
}

void ScrollList::JumpToViewItem(int index, float align) {
  if (mContent == nullptr) return;
  const float line = static_cast<float>(index / std::max(maxPerLine, 1));
  align = std::clamp(align, 0.f, 1.f);
  const Vector2 size = ContentSize();
  if (arrangement == Arrangement::Vertical) {
    const float s = mItemSize.y + rowSpace;
    float target = s * line + align * (s * (line + 1) - viewPort.y - s * line) + marginTop;
    if (target < 0)
      target = 0;
    else if (target > size.y - viewPort.y)
      target = size.y - viewPort.y;
    mContent->SetAnchoredPosition({0, target});
  } else {
    const float s = mItemSize.x + columuSpace;
    float target = -marginLeft - (s * line + align * (s * (line + 1) - viewPort.x - s * line));
    if (target > 0)
      target = 0;
    else if (target < viewPort.x - size.x)
      target = viewPort.x - size.x;
    mContent->SetAnchoredPosition({target, 0});
  }
  UpdateRectItem(GetCurLineIndex(), true);
}

Vector2 ScrollList::GetCutContentPosition() const {
  return mContent != nullptr ? mContent->anchoredPosition() : Vector2(0, 0);
}

void ScrollList::SetCutContentPosition(Vector2 pos) {
  // Moves the content alone; RefreshViewItem redraws the cells for the new position.
  if (mContent != nullptr) mContent->SetAnchoredPosition(pos);
}

int ScrollList::GetCurLineIndex() const {
  if (mContent == nullptr) return 0;
  const Vector2 p = mContent->anchoredPosition();
  if (arrangement == Arrangement::Vertical) {
    const float a = p.y - marginTop + rowSpace;
    return a < 0 ? 0 : static_cast<int>(std::floor(a / (mItemSize.y + rowSpace)));
  }
  if (arrangement == Arrangement::Horizontal) {
    const float a = -p.x - marginLeft + columuSpace;
    return a < 0 ? 0 : static_cast<int>(std::floor(a / (mItemSize.x + columuSpace)));
  }
  return 0;
}

void ScrollList::OnValueChanged(const Vector2&) {
  // Cells change when the first visible line does. Without forcing, cells that stay in range are
  // not rendered again for the scroll alone.
  const int line = GetCurLineIndex();
  if (line != mScrollLineIndex) UpdateRectItem(line, false);
}

RectTransform* ScrollList::CreateItem(int index) {
  GameObject* cell = nullptr;
  if (index < mContent->childCount()) {
    cell = mContent->GetChild(index)->gameObject();
  } else {
    cell = GameObject::Instantiate(item, mContent);
    cell->transform()->SetLocalScale({1, 1, 1});
  }
  cell->SetName(std::to_string(index));
  RectTransform* rt = RectTransform::Of(cell);
  mItems.push_back(rt);
  if (rt != nullptr) rt->SetSizeDelta(mItemSize);
  return rt;
}

// The line runs across in a vertical list and down in a horizontal one. With 3 per line, 100 by 50
// cells and no gaps, index 7 is at (100, -100) or (200, -50) from mStartPos.
void ScrollList::Place(RectTransform* cell, int index) {
  const int n = std::max(maxPerLine, 1);
  const float col = static_cast<float>(index % n), row = static_cast<float>(index / n);
  if (arrangement == Arrangement::Vertical)
    mTempVector2 = {col * (mItemSize.x + columuSpace), -row * (mItemSize.y + rowSpace)};
  else
    mTempVector2 = {row * (mItemSize.x + columuSpace), -col * (mItemSize.y + rowSpace)};
  AnchorTopLeft(cell);
  cell->SetAnchoredPosition(mStartPos + mTempVector2);
}

void ScrollList::ApplySibling(GameObject* cell, int index, int curLineIndex) {
  if (!mIsSort) return;
  // Keeps sibling order equal to data order. Scrolling back, a cell goes to its offset in the
  // window; otherwise cells are handled in ascending order and go last in turn. The comparison
  // needs the previous line, so UpdateRectItem stores the new one at its end.
  if (curLineIndex < mScrollLineIndex)
    cell->transform()->SetSiblingIndex(index - mStartIndex);
  else
    cell->transform()->SetAsLastSibling();
}

void ScrollList::Render(GameObject* cell, int idx) {
  if (onItemRender) onItemRender(idx, cell);
  OnCellForRowAtIndex(cell, idx);
}

void ScrollList::OnCellForRowAtIndex(GameObject* child, int idx) {
  if (!onCellForRowAtIndexPath) return;
  UICell* uiCell = nullptr;
  // Caches the component per cell object. A null entry counts as a miss, so the component is
  // looked up again.
  if (auto it = mListCells.find(child); it != mListCells.end() && it->second != nullptr) {
    uiCell = it->second;
  } else {
    uiCell = child->GetComponent<UICell>();
    AddCell(child, uiCell);
  }
  onCellForRowAtIndexPath(idx, child, uiCell);
}

void ScrollList::AddCell(GameObject* cell, UICell* uiCell) { mListCells.emplace(cell, uiCell); }

void ScrollList::UpdateRectItem(int curLineIndex, bool forceRender) {
  if (curLineIndex < 0) return;
  mStartIndex = curLineIndex * maxPerLine;
  // The last window may run past the data, so its end stops at childCount.
  mEndIndex = std::min((curLineIndex + mTotalCount) * maxPerLine, childCount);
  for (int k = 0; k < static_cast<int>(mItems.size()); ++k) {
    GameObject* cell = mItems[k]->gameObject();
    const int idx = CellIndex(cell);
    if (idx < mStartIndex || idx >= mEndIndex) {
      mOutOfContains.push_back(k);
      cell->SetActive(false);
    } else {
      // Remembers cells that were hidden but still carry a wanted index; mForceRender has these
      // rendered again.
      if (!cell->activeSelf()) mHideIdxItems.insert(idx);
      cell->SetActive(true);
      mContains[idx] = k;
    }
  }
  size_t nextFree = 0;
  for (int i = mStartIndex; i < mEndIndex; ++i) {
    auto it = mContains.find(i);
    if (it == mContains.end()) {
      if (nextFree >= mOutOfContains.size()) break;
      RectTransform* cell = mItems[mOutOfContains[nextFree++]];
      cell->gameObject()->SetActive(true);
      Place(cell, i);
      ApplySibling(cell->gameObject(), i, curLineIndex);
      // The name changes before Render, so callbacks see the cell under its new index. They must
      // not update this list from inside, because the lookup members are shared with a nested
      // call.
      cell->gameObject()->SetName(std::to_string(i));
      Render(cell->gameObject(), i);
    } else if (forceRender || (mForceRender && mHideIdxItems.count(i) != 0)) {
      GameObject* cell = mItems[it->second]->gameObject();
      ApplySibling(cell, i, curLineIndex);
      Render(cell, i);
    }
  }
  mScrollLineIndex = curLineIndex;
  mContains.clear();
  mOutOfContains.clear();
  mHideIdxItems.clear();
}

}  // namespace Vorn::UI

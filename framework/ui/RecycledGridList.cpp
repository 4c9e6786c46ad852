/*
 * Shows a long list through a fixed pool of cells laid out on a grid. InitData sizes the pool and
 * finds the content and the template; InitList and Refresh bind cells to data indices through
 * SetItem, which also calls the owner's fill callback. When the view scrolls, OnValueChange
 * computes the new window of indices and hands cells that dropped out to the indices that came in.
 * dic_itemIndex, the map from data index to cell, ties these steps together.
 */
#include "framework/ui/RecycledGridList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vorn {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void RecycledGridList::Init(int width, int heigh, int column, int row) {
  itemWidth = width;
  itemHeight = heigh;
  columnCount = column;
  rowCount = row;
  InitData();
}

// The counts grow in place, so Init must store fresh ones before this runs. For example, 3 columns
// and 5 rows become 3 by 7, a pool of 21 cells.
void RecycledGridList::InitData() {
  // Two buffer lines go to the larger count, and to the columns on a tie.
  if (columnCount < rowCount)
    rowCount += 2;
  else
    columnCount += 2;
  m_createCount = columnCount * rowCount;
  if (m_createCount <= 0 || columnCount <= 0 || rowCount <= 0) {
    // A zero pool size marks the failed setup; InitList and Refresh test it and return early.
    m_createCount = 0;
    engine::Log::Error("横纵不能为0！");
    return;
  }
  scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  if (scrollRect != nullptr) scrollRect->onValueChanged().AddListener([this](const Vector2& p) { OnValueChange(p); });
  if (horizontal_)
    m_rectHeigh = itemHeight * rowCount;
  else
    m_rectWidth = itemWidth * columnCount;
  if (engine::Transform* content = transform()->Find("Viewport/Content")) {
    itemParent = RectTransform::Of(content);
    if (itemParent != nullptr) itemParent->SetPivot({0, 1});
  }
  if (engine::Transform* item = transform()->Find("Viewport/item")) {
    itemObj = item->gameObject();
    itemObj->SetActive(false);
    if (RectTransform* rt = RectTransform::Of(item)) {
      // Cell positions from GetPos are offsets from the content's top-left corner, with y going
      // down as negative values, so the template is anchored there before it is cloned.
      rt->SetAnchors({0, 1}, {0, 1});
      rt->SetPivot({0, 1});
    }
  }
  if (RectTransform* own = RectTransform::Of(transform())) m_maskSize = {own->rect().width, own->rect().height};
}

// Call this after Init, which sets the cross size without gaps, and before InitList or Refresh,
// which apply the new size to the content.
void RecycledGridList::SetOffset(int x, int y) {
  offsetX = x;
  offsetY = y;
  if (horizontal_)
    m_rectHeigh = (itemHeight + y) * (rowCount - 1);
  else
    m_rectWidth = (itemWidth + x) * (columnCount - 1);
}

// With 3 columns, 100 by 50 cells and no gaps, a vertical list puts index 7 in column 1 of row 2,
// at (100, -100). A horizontal list fills down a column first.
Vector2 RecycledGridList::GetPos(int index) const {
  if (columnCount <= 0 || rowCount <= 0) return {0, 0};
  if (horizontal_)
    return {static_cast<float>((itemWidth + offsetX) * (index / rowCount)),
            static_cast<float>(-(itemHeight + offsetY) * (index % rowCount))};
  return {static_cast<float>((itemWidth + offsetX) * (index % columnCount)),
          static_cast<float>(-(itemHeight + offsetY) * (index / columnCount))};
}

void RecycledGridList::SizeContent(int count) {
  if (horizontal_) {
    columnSum = (count + rowCount - 1) / rowCount;
    m_rectWidth = std::max(0, itemWidth * columnSum + offsetX * (columnSum - 1));
  } else {
    // Rounds up: 10 items in 3 columns need (10 + 2) / 3 = 4 rows. With no items the gap term is
    // negative for a positive gap, hence the floor of 0 below.
    rowSum = (count + columnCount - 1) / columnCount;
    m_rectHeigh = std::max(0, itemHeight * rowSum + offsetY * (rowSum - 1));
  }
  if (itemParent != nullptr)
    itemParent->SetSizeDelta({static_cast<float>(m_rectWidth), static_cast<float>(m_rectHeigh)});
}

void RecycledGridList::InitList(int count, UpdateListItemEvent updateItem) {
  if (m_createCount <= 0) {
    engine::Log::Warning("Recycled grid list: InitList before a successful Init; nothing is shown.");
    return;
  }
  m_updateItem = std::move(updateItem);
  m_listCount = count;
  if (itemParent != nullptr) itemParent->SetAnchoredPosition({0, 0});
  SizeContent(count);
  m_startIndex = 0;
  m_showCount = std::min(m_createCount, count);
  dic_itemIndex.clear();
  for (int i = 0; i < m_showCount; ++i) SetItem(GetItem(i), i);
  if (itemParent != nullptr) ShowListCount(itemParent, m_showCount);
}

float RecycledGridList::ScrollPosition() const {
  if (itemParent == nullptr) return 0;
  // The content's position as the scroll view moves it: from its anchors at the view's top-left.
  const Vector2 p = itemParent->anchoredPosition();
  return horizontal_ ? -p.x : p.y;
}

int RecycledGridList::GetStartIndex(float scroll) const {
  const int item = horizontal_ ? itemWidth : itemHeight;
  if (scroll <= item) return 0;
  float contentLength = 0, viewLength = 0;
  if (itemParent != nullptr) contentLength = horizontal_ ? itemParent->rect().width : itemParent->rect().height;
  if (RectTransform* own = RectTransform::Of(transform()))
    viewLength = horizontal_ ? own->rect().width : own->rect().height;
  // At the far end the window holds the last m_createCount items. It may begin in the middle of a
  // line, which works because GetPos places a cell by its index alone.
  if (scroll >= contentLength - viewLength) return std::max(m_listCount - m_createCount, 0);
  const int line = item + (horizontal_ ? offsetX : offsetY);
  // Also keeps the division and fmod below away from zero.
  if (line <= 0) {
    engine::Log::Warning("Recycled grid list: a cell and gap of " + std::to_string(line) +
                         " units cannot be scrolled; the list starts at its first item.");
    return 0;
  }
  float lines = std::trunc(scroll / line);
  if (std::fmod(scroll, static_cast<float>(line)) <= 0) lines -= 1;
  return static_cast<int>(lines) * (horizontal_ ? rowCount : columnCount);
}

void RecycledGridList::Window(int count, int& start, int& end) const {
  if (m_createCount >= count) {
    start = 0;
    end = count;
    return;
  }
  start = GetStartIndex(ScrollPosition());
  if (start + m_createCount >= count) {
    start = count - m_createCount;
    end = count;
  } else {
    end = start + m_createCount;
  }
}

void RecycledGridList::Refresh(int count, UpdateListItemEvent updateItem) {
  if (m_createCount <= 0) {
    engine::Log::Warning("Recycled grid list: Refresh before a successful Init; nothing is shown.");
    return;
  }
  m_updateItem = std::move(updateItem);
  // Content size and m_listCount must be set before Window runs, because GetStartIndex reads both.
  // Unlike InitList, this keeps the scroll position.
  SizeContent(count);
  m_listCount = count;
  m_showCount = std::min(m_createCount, count);
  dic_itemIndex.clear();
  if (count == 0) {
    if (itemParent != nullptr) ShowListCount(itemParent, 0);
    return;
  }
  int start = 0, end = 0;
  Window(count, start, end);
  m_startIndex = start;
  m_endIndex = end - 1;
  lastStartIndex = start;
  // A negative count ends up here, since Window then returns it as the end.
  if (m_endIndex < start) {
    engine::Log::Error("列表有问题！");
    return;
  }
  for (int k = 0; start + k < end; ++k) SetItem(GetItem(k), start + k);
  if (itemParent != nullptr) ShowListCount(itemParent, m_showCount);
}

GameObject* RecycledGridList::GetItem(int index) {
  GameObject* item = nullptr;
  // The index is a child position, not a data index. Existing children are reused, so repeated
  // calls to InitList or Refresh do not pile up cells.
  if (itemParent != nullptr && index < itemParent->childCount())
    item = itemParent->GetChild(index)->gameObject();
  else if (itemObj != nullptr)
    item = GameObject::Instantiate(itemObj, itemParent);
  if (item == nullptr) return nullptr;
  item->SetName(std::to_string(index));
  item->transform()->SetLocalScale({1, 1, 1});
  return item;
}

void RecycledGridList::SetItem(GameObject* item, int index) {
  if (item == nullptr) return;
  dic_itemIndex[index] = item;
  const Vector2 p = GetPos(index);
  if (RectTransform* rt = RectTransform::Of(item))
    rt->SetAnchoredPosition(p);
  else
    item->transform()->SetLocalPosition({p.x, p.y, 0});
  item->SetName(std::to_string(index));
  if (m_updateItem) m_updateItem(item, index);
}

void RecycledGridList::ShowListCount(engine::Transform* trans, int num) {
  if (trans == nullptr || trans->childCount() < num) return;
  for (int i = 0; i < trans->childCount(); ++i) trans->GetChild(i)->gameObject()->SetActive(i < num);
}

void RecycledGridList::OnValueChange(const Vector2&) {
  if (itemParent != nullptr) curItemParentPos = itemParent->anchoredPosition3D();
  // The pool covers the whole list, so there is nothing to recycle.
  if (m_listCount <= m_createCount) return;
  int start = 0, end = 0;
  Window(m_listCount, start, end);
  m_startIndex = start;
  m_endIndex = end - 1;
  if (start == lastStartIndex) return;
  lastStartIndex = start;
  newIndexList.clear();
  changeIndexList.clear();
  for (int i = start; i < end; ++i) newIndexList.push_back(i);
  // Sorts out what to swap before dic_itemIndex is changed, since erasing inside this loop would
  // break the iteration. If a window of 12 moves from 0 to 3, indices 0, 1 and 2 are given up and
  // 12, 13 and 14 need cells.
  for (const auto& [index, item] : dic_itemIndex) {
    if (index < start || index >= end)
      changeIndexList.push_back(index);
    else
      newIndexList.erase(std::remove(newIndexList.begin(), newIndexList.end(), index), newIndexList.end());
  }
  for (size_t k = 0; k < changeIndexList.size() && k < newIndexList.size(); ++k) {
    const int old = changeIndexList[k], fresh = newIndexList[k];
    if (fresh < 0 || fresh >= m_listCount) continue;
    m_item = dic_itemIndex[old];
    // The old key goes first, so that the cell is listed under one index when SetItem adds the new
    // one.
    dic_itemIndex.erase(old);
    SetItem(m_item, fresh);
  }
}

}  // namespace Vorn

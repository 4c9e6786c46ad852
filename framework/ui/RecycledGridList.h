#pragma once
// Two small recycled grid lists for a scroll view: the owner gives the cell size in whole units
// and how many columns and rows are visible, the number of items and one fill callback, and the
// list keeps a fixed pool of cells that it moves to the data indices coming into view.
// `UIVertical` scrolls up and down and fills rows left to right; `UIHorizontal` scrolls sideways
// and fills columns top to bottom. Both expect the scroll view's children "Viewport/Content" (the
// content) and "Viewport/item" (the cell template). Order of use: `Init` (and `SetOffset`) once,
// `InitList`, then `Refresh` whenever the count or the data changes.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Vorn {

class RecycledGridList : public engine::Behaviour {
 public:
  using UpdateListItemEvent = std::function<void(engine::GameObject* item, int index)>;

  int itemWidth = 0, itemHeight = 0;
  int columnCount = 0, rowCount = 0;
  int offsetX = 0, offsetY = 0;
  engine::ScrollRect* scrollRect = nullptr;
  engine::RectTransform* itemParent = nullptr;
  engine::GameObject* itemObj = nullptr;
  engine::Vector2 m_maskSize{0, 0};
  int m_createCount = 0;
  int m_rectWidth = 0, m_rectHeigh = 0;
  int m_listCount = 0;
  int rowSum = 0;     // rows the items need (UIVertical)
  int columnSum = 0;  // columns the items need (UIHorizontal)
  int m_showCount = 0;
  int lastStartIndex = 0;
  int m_startIndex = 0, m_endIndex = 0;
  std::map<int, engine::GameObject*> dic_itemIndex;
  engine::Vector3 curItemParentPos{0, 0, 0};
  engine::GameObject* m_item = nullptr;
  UpdateListItemEvent m_updateItem;
  std::vector<int> newIndexList, changeIndexList;

  void Init(int width, int heigh, int column, int row);
  void InitData();
  void SetOffset(int x, int y);
  void InitList(int count, UpdateListItemEvent updateItem);
  void Refresh(int count, UpdateListItemEvent updateItem);
  engine::GameObject* GetItem(int index);
  void SetItem(engine::GameObject* item, int index);
  engine::Vector2 GetPos(int index) const;
  // The first data index for a content position along the scroll axis.
  int GetStartIndex(float scroll) const;
  void ShowListCount(engine::Transform* trans, int num);
  void OnValueChange(const engine::Vector2& pos);

 protected:
  explicit RecycledGridList(bool horizontal) : horizontal_(horizontal) {}

 private:
  // Lines the items need, and the content size along the scroll axis from them.
  void SizeContent(int count);
  // The content's position along the scroll axis (growing as the view scrolls on).
  float ScrollPosition() const;
  // The window [start, end) of data indices for the current scroll position.
  void Window(int count, int& start, int& end) const;

  bool horizontal_;
};

class UIVertical : public RecycledGridList {
 public:
  COMPONENT_CLONEABLE(UIVertical)
  UIVertical() : RecycledGridList(false) {}
};

class UIHorizontal : public RecycledGridList {
 public:
  COMPONENT_CLONEABLE(UIHorizontal)
  UIHorizontal() : RecycledGridList(true) {}
};

}  // namespace Vorn

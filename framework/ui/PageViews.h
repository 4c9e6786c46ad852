#pragma once
// Two horizontal page views placed on a UI object of a form:
//   Vorn::UI::VornPageView  a looping carousel of a few page objects recycled as the user drags;
//                           it shows any number of logical pages, asks the owner to render a page
//                           object when it takes a new page, settles on the nearest page with an
//                           eased motion, and offers scripted previous and next swipes
//   PageView                a pager over a scroll view whose content holds one child per page: on
//                           release it picks the page nearest the projected position and eases there
// Animation steps run once per frame on scaled game time.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class EventTrigger;
class GameObject;
class RectTransform;
class ScrollRect;
struct BaseEventData;
}  // namespace engine

namespace Vorn::UI {

class VornPageView : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(VornPageView)
  using OnItemRender = std::function<void(int index, engine::GameObject* child)>;
  using OnInitViewPage = std::function<void()>;

  OnItemRender onItemRender;
  OnInitViewPage onInitViewPage;
  std::vector<engine::RectTransform*> m_Items;  // the ring of page objects
  engine::EventTrigger* m_EventTrigger = nullptr;
  int TotalPageNum = 0;
  float mRectWidth = 0;  // the view's width, also the page pitch
  float m_PivotX = 0.5f;
  bool m_DisableDrag = true;  // set: the view installs its pointer handlers
  engine::Vector3 mStartPos{0, 0, 0};

  bool AutoMoving() const { return autoMoving_; }
  void SetAutoMoving(bool v) { autoMoving_ = v; }
  int PageIndex() const { return mCachePageIndex; }
  void SetPageIndex(int v) { mCachePageIndex = v; }
  int CenterPageId() const { return centerPageId_; }
  void SetCenterPageId(int v) { centerPageId_ = v; }
  int LeftPageId() const { return leftPageId_; }
  void SetLeftPageId(int v) { leftPageId_ = v; }
  int LeftPageIndex() const { return leftPageIndex_; }
  void SetLeftPageIndex(int v) { leftPageIndex_ = v; }

  void OnPointerDown(engine::PointerEventData& data);
  void OnPointerUp(engine::PointerEventData& data);
  void OnBeginDrag(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);
  void OnEndDrag(engine::PointerEventData& data);
  void MoveItem(engine::Vector3 offset, bool isAuto);
  void ReadyStartToCenter() { AutoMove(0); }
  void StartToCenter(float) { AutoMove(0); }
  // Starts the settle towards `targetOffset` pages from the centre (runs one step a frame).
  void AutoMove(int targetOffset);
  void OnUpPage();
  void OnDownPage();
  void OnPageChange(int targetPage) { mCachePageIndex = targetPage; }
  int LoopPageId(int pageId) const { return LoopIndex(pageId, static_cast<int>(m_Items.size())); }
  int LoopPageIndex(int pageIndex) const { return LoopIndex(pageIndex, TotalPageNum); }
  static int LoopIndex(int idx, int total);
  static int LoopDiff(int center, int target, int total);

  void Start() override;
  void Update() override;

 private:
  struct Settle {
    float distance = 0, duration = 0, endTime = 0, moved = 0;
    int targetPage = 0;
  };
  void Render(int page, engine::RectTransform* object);
  bool StepSettle();  // one step; false when the settle ended

  bool autoMoving_ = false;
  int mCachePageIndex = 0;
  int centerPageId_ = 0;
  int leftPageId_ = 0;
  int leftPageIndex_ = 0;
  std::optional<Settle> settle_;
};

}  // namespace Vorn::UI

class PageView : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  COMPONENT_CLONEABLE(PageView)

  engine::ScrollRect* rect = nullptr;
  float targethorizontal = 0;
  bool isDrag = false;
  std::vector<float> posList;
  int currentPageIndex = -1;
  std::function<void(int)> OnPageChanged;
  bool stopMove = true;
  float smooting = 4;
  float sensitivity = 0;
  float startTime = 0;
  float startDragHorizontal = 0;
  bool mInit = false;
  int mChildCount = 0;

  void Init();
  void pageTo(int index);
  void SetPageIndex(int index);
  int GetPageCount() const { return static_cast<int>(posList.size()); }
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  void OnDisable() override { mInit = false; }
  void Update() override;
};

/*
 * Both classes here page horizontally, by different means. VornPageView shifts a ring of objects
 * through MoveItem, which drags, swipes and the settle share; an object that leaves on one side
 * re-enters on the other. Releasing a drag starts a settle that Update advances until its time is
 * up or autoMoving_ is cleared. PageView drives a scroll view instead: Init records a stop per
 * page, the end of a drag chooses one, and Update eases there.
 */
#include "framework/ui/PageViews.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/HitAreas.h"

namespace Vorn::UI {

using engine::PointerEventData;
using engine::RectTransform;
using engine::Vector3;

// The scripted swipe of one frame's drags, 692.7 units in all.
constexpr float kSwipe[] = {13.0f, 49.8f, 93.1f, 67.1f, 93.1f, 86.6f, 101.7f, 108.2f, 49.8f, 30.3f};

int VornPageView::LoopIndex(int idx, int total) {
  // With no pages the index passes through, which avoids dividing by zero. % keeps the dividend's
  // sign, so -1 of 5 gives -1 and then 4.
  if (total == 0) return idx;
  const int m = idx % total;
  return m < 0 ? m + total : m;
}

// Signed shortest way round the ring: from 0 to 4 of 5, d is 4 and a is -1, so the result is -1. A
// tie returns a.
int VornPageView::LoopDiff(int center, int target, int total) {
  const int d = target - center;
  const int a = d >= 0 ? d - total : d + total;
  return std::abs(d) < std::abs(a) ? d : a;
}

void VornPageView::Start() {
  if (gameObject()->GetComponent<engine::CanvasRenderer>() == nullptr)
    gameObject()->AddComponent<engine::CanvasRenderer>();
  if (gameObject()->GetComponent<Vorn::GraphicRect>() == nullptr) gameObject()->AddComponent<Vorn::GraphicRect>();
  if (m_DisableDrag) {
    m_EventTrigger = gameObject()->GetComponent<engine::EventTrigger>();
    if (m_EventTrigger == nullptr) m_EventTrigger = gameObject()->AddComponent<engine::EventTrigger>();
    using T = engine::EventTriggerType;
    auto pointer = [](engine::BaseEventData& e) -> PointerEventData& { return static_cast<PointerEventData&>(e); };
    m_EventTrigger->AddListener(T::PointerDown,
                                [this, pointer](engine::BaseEventData& e) { OnPointerDown(pointer(e)); });
    m_EventTrigger->AddListener(T::PointerUp, [this, pointer](engine::BaseEventData& e) { OnPointerUp(pointer(e)); });
    m_EventTrigger->AddListener(T::Drag, [this, pointer](engine::BaseEventData& e) { OnDrag(pointer(e)); });
    m_EventTrigger->AddListener(T::BeginDrag, [this, pointer](engine::BaseEventData& e) { OnBeginDrag(pointer(e)); });
    m_EventTrigger->AddListener(T::EndDrag, [this, pointer](engine::BaseEventData& e) { OnEndDrag(pointer(e)); });
  }
  if (RectTransform* own = RectTransform::Of(transform())) mRectWidth = own->rect().width;
  // Runs before the layout loop, so that objects the callback puts in m_Items are placed too, and
  // after the width is known.
  if (onInitViewPage) onInitViewPage();
  for (size_t i = 0; i < m_Items.size(); ++i) {
    Vector3 p = m_Items[i]->localPosition();
    p.x = mRectWidth * static_cast<float>(i);
    m_Items[i]->SetLocalPosition(p);
  }
}

void VornPageView::OnPointerDown(PointerEventData&) {
  if (TotalPageNum < 2) return;
  // Stops a running settle: StepSettle sees the cleared flag on the next Update and ends without
  // snapping.
  autoMoving_ = false;
}

void VornPageView::OnBeginDrag(PointerEventData& data) {
  if (TotalPageNum < 2) return;
  autoMoving_ = false;
  mStartPos = {data.position.x, data.position.y, 0};
}

void VornPageView::OnDrag(PointerEventData& data) {
  if (TotalPageNum < 2) return;
  const float diff = data.position.x - mStartPos.x;
  // Dragging never passes either end of the pages.
  if (mCachePageIndex == 0 && diff >= 0) return;
  if (mCachePageIndex == TotalPageNum - 1 && diff <= 0) return;
  MoveItem({data.delta.x, data.delta.y, 0}, false);
  autoMoving_ = false;
}

void VornPageView::OnPointerUp(PointerEventData&) {
  if (TotalPageNum < 2) return;
  if (!autoMoving_) ReadyStartToCenter();
}

void VornPageView::OnEndDrag(PointerEventData&) {
  if (TotalPageNum < 2) return;
  // Pointer up may have started the settle already; it is then left running.
  if (!autoMoving_) ReadyStartToCenter();
  mStartPos = {0, 0, 0};
}

void VornPageView::Render(int page, RectTransform* object) {
  if (onItemRender) onItemRender(page, object->gameObject());
}

void VornPageView::MoveItem(Vector3 offset, bool) {
  const int count = static_cast<int>(m_Items.size());
  if (count == 0) return;
  const int n = TotalPageNum;
  const float w = mRectWidth, p = m_PivotX;
  const bool left = offset.x < 0;
  int wraps = 0;
  // Starts at the side the pages move towards, where objects leave first. Slots count from
  // leftPageId_, and a wrap shifts that start by one, which brings the next object into slot k; so
  // the wrap branches continue without stepping k.
  for (int k = left ? 0 : count - 1; left ? k < count : k >= 0;) {
    RectTransform* object = m_Items[LoopPageId(leftPageId_ + k)];
    Vector3 pos = object->localPosition();
    pos.x += offset.x;
    object->SetLocalPosition(pos);
    // A wrapped object is placed beside the far end and visited again at its new slot; a slot
    // wraps at most once per object, so even a huge offset ends.
    if (wraps < count && left && object->offsetMax().x < -w * p) {
      // With two or more objects, the last one has not been shifted yet when slot 0 wraps. The new
      // place lacks the offset too, and gets it when the loop reaches the last slot.
      const Vector3 last = m_Items[LoopPageId(leftPageId_ - 1)]->localPosition();
      object->SetLocalPosition({last.x + w, last.y, last.z});
      leftPageId_ = LoopPageId(leftPageId_ + 1);
      leftPageIndex_ = LoopIndex(leftPageIndex_ + 1, n);
      const int page = LoopIndex(leftPageIndex_ + k, n) + 1;
      Render(page == n ? 0 : page, object);
      ++wraps;
      continue;
    }
    if (wraps < count && !left && object->offsetMin().x > w * p) {
      const Vector3 first = m_Items[LoopPageId(leftPageId_)]->localPosition();
      object->SetLocalPosition({first.x - w, first.y, first.z});
      leftPageId_ = LoopPageId(leftPageId_ - 1);
      leftPageIndex_ = LoopIndex(leftPageIndex_ - 1, n);
      const int page = LoopIndex(leftPageIndex_ + k, n) - 1;
      Render(page == -1 ? n - 1 : page, object);
      ++wraps;
      continue;
    }
    const int d = LoopIndex(leftPageIndex_ + k, n);
    // Within half a page of the centre (360 for width 720 and m_PivotX 0.5) an object becomes the
    // current page. Comparing with mCachePageIndex limits this render to a change of page.
    if (d != mCachePageIndex && std::abs(object->localPosition().x) < w * p) {
      mCachePageIndex = d;
      centerPageId_ = static_cast<int>(std::find(m_Items.begin(), m_Items.end(), object) - m_Items.begin());
      Render(d, object);
    }
    k += left ? 1 : -1;
  }
}

void VornPageView::AutoMove(int targetOffset) {
  if (autoMoving_) return;  // a settle is running
  if (m_Items.empty() || mRectWidth == 0) return;
  autoMoving_ = true;
  Settle s;
  const float c = m_Items[std::clamp(centerPageId_, 0, static_cast<int>(m_Items.size()) - 1)]->localPosition().x;
  // Brings the centre object to x = 0, then on by whole pages, leftwards for a positive
  // targetOffset. At x = 180 with width 720 and offset 0, the distance is -180 and the duration
  // 0.075.
  s.distance = -c - mRectWidth * static_cast<float>(targetOffset);
  s.duration = std::abs(s.distance) / mRectWidth * 0.3f;
  s.endTime = engine::Time::time() + s.duration;
  s.targetPage = LoopIndex(mCachePageIndex + targetOffset, TotalPageNum);
  settle_ = s;
  if (!StepSettle()) settle_.reset();
}

bool VornPageView::StepSettle() {
  Settle& s = *settle_;
  const float now = engine::Time::time();
  if (now >= s.endTime || !autoMoving_) {
    // When time runs out, this puts the centre object exactly on 0. A cleared autoMoving_ skips
    // it, so a touch does not make the page jump.
    if (mCachePageIndex == s.targetPage && autoMoving_) {
      RectTransform* centre = m_Items[std::clamp(centerPageId_, 0, static_cast<int>(m_Items.size()) - 1)];
      MoveItem(-centre->localPosition(), false);
    }
    autoMoving_ = false;
    return false;
  }
  // r is the share of time left, so the motion slows down: at half time f is already 0.75.
  // MoveItem takes relative offsets, hence the subtraction of s.moved.
  const float r = s.duration > 0 ? (s.endTime - now) / s.duration : 0;
  const float f = std::clamp(1 - r * r, 0.f, 1.f);
  const float position = s.distance * f;
  MoveItem({position - s.moved, 0, 0}, false);
  s.moved = position;
  return true;
}

void VornPageView::Update() {
  if (settle_ && !StepSettle()) settle_.reset();
}

void VornPageView::OnUpPage() {
  // Moves the pages left, towards higher indices. At width 720 the next page ends at 27.3 and the
  // settle covers the rest. OnDrag's end checks do not apply, so the last page leads on to the
  // first.
  for (float dx : kSwipe) MoveItem({-dx, 0, 0}, false);
  ReadyStartToCenter();
}

void VornPageView::OnDownPage() {
  for (float dx : kSwipe) MoveItem({dx, 0, 0}, false);
  ReadyStartToCenter();
}

}  // namespace Vorn::UI

using engine::PointerEventData;

void PageView::Init() {
  rect = gameObject()->GetComponent<engine::ScrollRect>();
  float a = 0, b = 0;
  int children = 0;
  if (rect != nullptr && rect->content() != nullptr) {
    a = rect->content()->rect().width;
    children = rect->content()->childCount();
  }
  if (auto* own = engine::RectTransform::Of(transform())) b = own->rect().width;
  posList.clear();
  posList.push_back(0);
  // Normalized positions span the content width minus the view width: four children, content 400
  // and view 100 give 0, 1/3, 2/3 and 1.
  for (int i = 1; i < children - 1; ++i) posList.push_back(a - b != 0 ? b * static_cast<float>(i) / (a - b) : 0);
  posList.push_back(1);
  engine::Log::Info("PageView: " + std::to_string(posList.size()) + " child pages.");
  // OnDisable clears this and Update needs it, so a view that was disabled needs Init again.
  mInit = true;
}

void PageView::Update() {
  if (!mInit || isDrag || stopMove || rect == nullptr) return;
  startTime += engine::Time::deltaTime();
  const float t = startTime * smooting;
  const float position = rect->horizontalNormalizedPosition();
  // Blends from the present position with a growing weight, and reaches the target once t is 1, at
  // a startTime of 0.25 when smooting is 4.
  rect->SetHorizontalNormalizedPosition(position + std::clamp(t, 0.f, 1.f) * (targethorizontal - position));
  if (t >= 1) stopMove = true;
}

void PageView::OnBeginDrag(PointerEventData&) {
  isDrag = true;
  if (rect != nullptr) startDragHorizontal = rect->horizontalNormalizedPosition();
}

void PageView::OnEndDrag(PointerEventData&) {
  const float p = rect != nullptr ? rect->horizontalNormalizedPosition() : 0;
  // Extends the drag by its own travel times sensitivity. From 0.3 to 0.4 with sensitivity 2 this
  // gives 0.6, which picks the stop at 2/3 over the one at 1/3.
  const float projected = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.f, 1.f);
  int chosen = 0;
  for (int i = 1; i < static_cast<int>(posList.size()); ++i)
    if (std::abs(posList[i] - projected) < std::abs(posList[chosen] - projected)) chosen = i;
  // A refused page keeps the old targethorizontal, and the easing restarted below returns there.
  if (chosen < mChildCount) {
    if (chosen != currentPageIndex) {
      currentPageIndex = chosen;
      if (OnPageChanged) OnPageChanged(chosen);
    }
    if (!posList.empty()) targethorizontal = posList[chosen];
  } else {
    engine::Log::Warning("PageView: the target page " + std::to_string(chosen) +
                         " does not match the number of child pages " + std::to_string(mChildCount) + ".");
  }
  isDrag = false;
  startTime = 0;
  stopMove = false;
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= static_cast<int>(posList.size())) {
    engine::Log::Warning("页码不存在");
    return;
  }
  if (rect != nullptr) rect->SetHorizontalNormalizedPosition(posList[index]);
  SetPageIndex(index);
}

// Reports a change but does not scroll. currentPageIndex starts at -1, so a first index of 0 is
// reported too.
void PageView::SetPageIndex(int index) {
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
}

/*
 * Shows a row or loop of cards around a fractional focus position, `current`, where 1.0 centres
 * the card at index 1. Dragging, clicking, the timer and BringUp change `current`, directly or by
 * a tween, and Refresh derives each card's place, scale, order and buttons from it and picks
 * `top`. Spawn and the removal methods move cards between the list and a cache. Move locks the
 * layout through mDisableDrag, and MoveBack unlocks it when its tween ends.
 */
#include "framework/ui/CardView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/VornDebug.h"
#include "framework/VornString.h"

namespace Vorn::UI {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {

// Also activates the object, which both cached cards and clones of the hidden template need.
void ResetPlacement(GameObject* object) {
  object->transform()->SetLocalPosition({0, 0, 0});
  object->transform()->SetLocalScale({1, 1, 1});
  object->transform()->SetRotation(engine::Quaternion(1, 0, 0, 0));
  object->SetActive(true);
}

// The whole number a card's name holds, or nothing when it is not one.
std::optional<int> NameNumber(const std::string& name) {
  if (name.empty()) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(name.c_str(), &end, 10);
  // The entire name must be a number: "12" gives 12, while "12a" and "Test-0" give nothing.
  if (end == name.c_str() || *end != '\0') return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

void VornCardView::Awake() {
  if (templateObject != nullptr) templateObject->SetActive(false);
}

// Spawn does not lay cards out, so these have no focus until something calls Refresh.
void VornCardView::Start() {
  lastAutoChangeTime = engine::Time::realtimeSinceStartup();
  for (int i = 0; i < 3; ++i) Spawn(VornString::Format("Test-{0}", i));
}

void VornCardView::OnEnable() { lastAutoChangeTime = engine::Time::realtimeSinceStartup(); }

void VornCardView::ResetAutoChangeTime() { lastAutoChangeTime = engine::Time::realtimeSinceStartup(); }

// Takes the most recently cached card before cloning the template, and returns null when neither
// exists. The card joins the end of the list, so its index is the old card count.
GameObject* VornCardView::Spawn(const std::string& name) {
  GameObject* object = nullptr;
  if (!cache.empty()) {
    object = cache.back();
    cache.pop_back();
  } else if (templateObject != nullptr) {
    object = GameObject::Instantiate(templateObject);
  }
  if (object == nullptr) return nullptr;
  object->SetName(name);
  object->transform()->SetParent(transform(), false);
  ResetPlacement(object);
  Card card{object, nullptr};
  if (pageTemplate != nullptr) {
    card.page = GameObject::Instantiate(pageTemplate, pageTemplate->transform()->parent());
    ResetPlacement(card.page);
  }
  cards.push_back(card);
  return object;
}

void VornCardView::Remove(const std::string& name) {
  auto it = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.root->name() == name; });
  if (it == cards.end()) return;
  GameObject* object = it->root;
  // Leaves the view's children, because Update and SetChildrenActiveExceptLast count on the
  // children being the cards in use.
  object->transform()->SetParent(transform()->parent(), false);
  cache.push_back(object);
  object->SetActive(false);
  const bool wasTop = top != nullptr && RectTransform::Of(object) == top;
  cards.erase(it);
  lastAutoChangeTime = engine::Time::realtimeSinceStartup();
  if (wasTop) {
    // Refresh sets `top` only when it finds a focused card, so without this the removed card would
    // stay on top of an emptied list.
    top = nullptr;
    Refresh(false, true);
  }
}

// Destroys the listed cards and their pages but keeps the cache, and lifts the lock that Move
// sets. `current` is left for the next Refresh to bring into range.
void VornCardView::Clear() {
  for (const Card& c : cards) {
    GameObject::Destroy(c.root);
    if (c.page != nullptr) GameObject::Destroy(c.page);
  }
  cards.clear();
  top = nullptr;
  mDisableDrag = false;
  draging = false;
}

void VornCardView::ClearToCache() {
  for (const Card& c : cards) {
    c.root->transform()->SetParent(transform()->parent(), false);
    c.root->SetActive(false);
    cache.push_back(c.root);
  }
  cards.clear();
  top = nullptr;
}

Transform* VornCardView::SetCardName(int index, const std::string& name) {
  if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
  cards[index].root->SetName(name);
  return cards[index].root->transform();
}

Transform* VornCardView::GetCardByName(const std::string& name) const {
  for (const Card& c : cards)
    if (c.root->name() == name) return c.root->transform();
  return nullptr;
}

GameObject* VornCardView::GetTop() const { return top != nullptr ? top->gameObject() : nullptr; }

// Jumps without a tween to the first card of that name; an unknown name changes nothing.
void VornCardView::BringUp(const std::string& card) {
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i].root->name() == card) {
      current = static_cast<float>(i);
      Refresh(false, true);
      return;
    }
}

void VornCardView::Refresh(bool, bool isInvoke) {
  // While Move holds the top card away, a new layout would pull it back.
  if (mDisableDrag) return;
  const int n = static_cast<int>(cards.size());
  if (!IfLoop) {
    // An empty list gives the range 0 to 0.
    current = std::clamp(current, 0.f, static_cast<float>(std::max(n - 1, 0)));
  } else if (current >= n) {
    current = 0;
  } else if (current < -1) {
    current = static_cast<float>(n - 1);
  }
  for (int i = 0; i < n; ++i) {
    float c = static_cast<float>(i) - current;
    if (IfLoop) {
      // Takes far cards round the other side of the loop. With 5 cards h is 1, so at focus 0 card
      // 4 has c = 4 and becomes -1, just before the focus; at focus 4 card 0 has c = -4 and
      // becomes 1, just after it.
      const float h = std::floor(n / 2.f) - 1;
      if (c < 0 && std::abs(c) > h)
        c = n - std::abs(c);
      else if (c >= 0 && c > h)
        c = c - n;
    }
    const float d = std::abs(c);
    GameObject* object = cards[i].root;
    RectTransform* rt = RectTransform::Of(object);
    float s = 1;
    if (m_IsScale) {
      // Without the curve, scale falls evenly with distance: a reduction of 0.2 gives 0.6 at
      // distance 2, and never drops below 0.
      s = m_UseCurve ? ScaleCurve.Evaluate(d) : std::clamp(1 - d * m_ReduceScale, 0.f, 1.f);
      object->transform()->SetLocalScale({s, s, s});
    }
    engine::Vector2 pos = offset * c;
    if (m_UseCurve)
      pos = c > 0 ? offset * PosCurve.Evaluate(d) : c < 0 ? -offset * PosCurve.Evaluate(d) : engine::Vector2(0, 0);
    if (rt != nullptr) rt->SetAnchoredPosition(pos);
    // Exactly halfway, as at 1.5 between cards 1 and 2, neither card is focused and `top` keeps
    // its earlier value.
    const bool focus = d < 0.5f;
    if (focus) {
      object->transform()->SetSiblingIndex(n - 1);
      // Runs before `top` is updated, so a handler must use the passed card, not GetTop. It fires
      // on each invoking Refresh, even if the focus has not changed.
      if (isInvoke) onTopChanged.Invoke(object, i);
      top = rt;
    } else {
      // Nearer cards get higher sibling indexes: with 5 cards, distance 1.2 rounds up to 2 and
      // gives index 2, below the focused card's 4.
      object->transform()->SetSiblingIndex(std::max(n - 1 - static_cast<int>(std::ceil(d)), 0));
    }
    for (engine::Button* b : object->GetComponentsInChildren<engine::Button>())
      if (b->interactable()) b->SetEnabled(focus);
  }
  SetAlpha();
}

// Fades by distance in the list, without the loop's wrap: 1 for the top card, 0.7 for its
// neighbours, 0.5 beyond. If `top` is not in the list, the first card counts as top.
void VornCardView::SetAlpha() {
  if (!m_ChangeAlpha || cards.empty()) return;
  int a = 0;
  for (size_t i = 0; i < cards.size(); ++i)
    if (RectTransform::Of(cards[i].root) == top) a = static_cast<int>(i);
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    auto* group = cards[i].root->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = cards[i].root->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(i == a ? 1.f : std::abs(i - a) == 1 ? 0.7f : 0.5f);
  }
}

void VornCardView::TweenCurrent(float target, std::function<void()> step, std::function<void()> done) {
  // Two running tweens would both write `current`, so the older one stops first.
  if (focusTween_ && focusTween_->IsActive()) focusTween_->Kill();
  focusTween_ = engine::Tweens::To<float>([this] { return current; }, [this](float v) { current = v; }, target, 0.2f);
  // The callbacks use this view, so the tween must not outlive its object.
  focusTween_->SetLink(gameObject());
  focusTween_->OnUpdate(std::move(step));
  if (done) focusTween_->OnComplete(std::move(done));
}

void VornCardView::OnBeginDrag(engine::PointerEventData& eventData) {
  mStartVector2 = eventData.position;
  VornDebug::Log("mStartVector2" + VornString::Format("({0:F2}, {1:F2})", mStartVector2.x, mStartVector2.y));
}

void VornCardView::OnDrag(engine::PointerEventData& eventData) {
  if (mDisableDrag) return;
  draging = true;
  lastAutoChangeTime = engine::Time::realtimeSinceStartup();
  // Dragging right lowers `current`: a speed of 0.01 and a delta of 50 move the focus back by half
  // a card.
  current -= mMoveSpeed * eventData.delta.x;
  Refresh(false, true);
}

void VornCardView::OnEndDrag(engine::PointerEventData&) {
  if (mDisableDrag) return;
  // Settles on the nearest card, with halves going to the even index: both 1.5 and 2.5 settle on
  // 2.
  const float target = static_cast<float>(engine::Mathf::RoundHalfEven(current));
  if (current != target) TweenCurrent(target, [this] { HandRefresh(); });
  draging = false;
  lastAutoChangeTime = engine::Time::realtimeSinceStartup();
}

void VornCardView::OnPointerClick(engine::PointerEventData& eventData) {
  if (draging || eventData.pointerPress == nullptr) return;
  RectTransform* pressed = RectTransform::Of(eventData.pointerPress);
  if (pressed != nullptr && pressed == top) return;
  for (size_t i = 0; i < cards.size(); ++i) {
    // The press may land on a part inside a card, so the search climbs the parents until it meets
    // a card root.
    for (Transform* t = eventData.pointerPress->transform(); t != nullptr; t = t->parent()) {
      if (t->gameObject() != cards[i].root) continue;
      // Cards passed on the way raise no event; onTopChanged is invoked by the final Refresh.
      TweenCurrent(
          static_cast<float>(i), [this] { Refresh(false, false); }, [this] { Refresh(false, true); });
      lastAutoChangeTime = engine::Time::realtimeSinceStartup();
      return;
    }
  }
}

void VornCardView::Update() {
  if (draging || !m_AutoChangeTop || top == nullptr) return;
  if (engine::Time::realtimeSinceStartup() - lastAutoChangeTime <= 5) return;
  const std::optional<int> a = NameNumber(top->gameObject()->name());
  if (!a) {
    // The automatic step walks the cards by their names "1" to "N"; another name keeps the order.
    if (!warnedName_)
      engine::Log::Warning("VornCardView: the card " + top->gameObject()->name() +
                           " is not named by a number; the focus does not step by itself.");
    warnedName_ = true;
    lastAutoChangeTime = engine::Time::realtimeSinceStartup();
    return;
  }
  int b = 0;
  if (autoChangeDirRight) {
    b = *a + 1;
    // Turns round at the ends. With 3 cards and "3" on top, b would be 4, so it becomes 2 and the
    // direction flips.
    if (b >= transform()->childCount() + 1) {
      b = *a - 1;
      autoChangeDirRight = false;
    }
  } else {
    b = *a - 1;
    if (b <= 0) {
      b = *a + 1;
      autoChangeDirRight = true;
    }
  }
  // Names count from 1 and indexes from 0, so card "2" must sit at index 1.
  TweenCurrent(static_cast<float>(b - 1), [this] { AutoRefresh(); });
  lastAutoChangeTime = engine::Time::realtimeSinceStartup();
}

// The last child is the focused card, since Refresh gives it the highest sibling index.
void VornCardView::SetChildrenActiveExceptLast(bool active) {
  const int n = transform()->childCount();
  for (int i = 0; i < n - 1; ++i) transform()->GetChild(i)->gameObject()->SetActive(active);
}

// Slides the top card away alone, with the other cards and the page area hidden, until MoveBack.
void VornCardView::Move(engine::Vector2 moveOffset, float scale, float duration) {
  if (top == nullptr) return;
  SetChildrenActiveExceptLast(false);
  if (pageTemplate != nullptr && pageTemplate->transform()->parent() != nullptr)
    pageTemplate->transform()->parent()->gameObject()->SetActive(false);
  mDisableDrag = true;
  engine::Tweens::Move(top, {moveOffset.x, moveOffset.y, 0}, duration)->SetEase(engine::Ease::Linear);
  engine::Tweens::Scale(top, scale, duration)->SetEase(engine::Ease::Linear);
}

void VornCardView::MoveBack(float duration) {
  if (top == nullptr) return;
  engine::Tweens::Move(top, {0, 0, 0}, duration)->SetEase(engine::Ease::Linear);
  engine::Tweens::Scale(top, 1.f, duration)->SetEase(engine::Ease::Linear)->OnComplete([this] {
    SetChildrenActiveExceptLast(true);
    if (pageTemplate != nullptr && pageTemplate->transform()->parent() != nullptr)
      pageTemplate->transform()->parent()->gameObject()->SetActive(true);
    // Must come before Refresh, which returns at once while the lock is set.
    mDisableDrag = false;
    Refresh(false, true);
  });
}

}  // namespace Vorn::UI

/*
 * Keeps a selected index into a list of options and mirrors it in the caption text and image. Show
 * builds the open list from scratch as child objects: a canvas with its own sorting order, one
 * button row per option, and a full-screen catcher beneath. Choosing a row sets the value and then
 * closes; Hide destroys the whole tree and clears the pointers into it. A non-null list_ is what
 * marks the list as open for Show.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRefPath.h"

namespace engine {

// Caption references are stored as paths from the source object, because the source's pointers
// would make the copy write to the source's captions. ResolveCopiedRefs later turns them into the
// copy's own components. Neither the open list nor the value listeners are carried over.
Dropdown::Dropdown(const Dropdown& o)
    : IEventSystemHandler(o),
      Selectable(o),
      IPointerClickHandler(o),
      itemHeight(o.itemHeight),
      listSortingOrder(o.listSortingOrder),
      options_(o.options_),
      value_(o.value_),
      captionTextPath_(o.captionText_ && o.gameObject() ? UiRefPath::Of(o.transform(), o.captionText_->transform())
                                                        : std::nullopt),
      captionImagePath_(o.captionImage_ && o.gameObject() ? UiRefPath::Of(o.transform(), o.captionImage_->transform())
                                                          : std::nullopt) {}

void Dropdown::ResolveCopiedRefs() {
  Selectable::ResolveCopiedRefs();
  // A caption assigned before this runs takes precedence over the copied path.
  if (!captionText_ && captionTextPath_)
    if (Transform* t = UiRefPath::Resolve(transform(), captionTextPath_))
      captionText_ = t->gameObject()->GetComponent<Text>();
  if (!captionImage_ && captionImagePath_)
    if (Transform* t = UiRefPath::Resolve(transform(), captionImagePath_))
      captionImage_ = t->gameObject()->GetComponent<Image>();
  captionTextPath_.reset();
  captionImagePath_.reset();
}

Dropdown::~Dropdown() = default;

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, std::nullopt});
  RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<OptionData>& opts) {
  options_.insert(options_.end(), opts.begin(), opts.end());
  RefreshShownValue();
}
void Dropdown::ClearOptions() {
  options_.clear();
  // Reset without invoking onValueChanged_. Index 0 matches no option while the list is empty, so
  // the caption goes blank; options added next show their first entry.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  // -1 means nothing selected. With three options 7 becomes 2 and -5 becomes -1; with none, every
  // value becomes -1. The comparison below uses the clamped result, so asking for 7 while 2 is
  // selected invokes nothing.
  int nv = std::clamp(v, -1, std::max(-1, static_cast<int>(options_.size()) - 1));
  if (nv == value_) return;
  value_ = nv;
  RefreshShownValue();
  if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (captionText_) captionText_->SetText(o ? o->text : "");
  if (captionImage_) {
    if (o && o->image) {
      captionImage_->SetSprite(*o->image);
      captionImage_->SetEnabled(true);
    } else {
      captionImage_->ClearSprite();
      captionImage_->SetEnabled(false);
    }
  }
}

GameObject* Dropdown::ListItem(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index] : nullptr;
}

void Dropdown::Show() {
  if (list_ || !IsActive() || !IsInteractable()) return;
  Canvas* canvas = Canvas::Of(gameObject());
  RectTransform* self = RectTransform::Of(gameObject());
  if (!canvas || !self) return;
  Canvas* root = canvas->rootCanvas();

  // The list opens below the drop-down when it fits there, else above it when it fits there, else
  // where it overlaps the drop-down but stays on the root canvas; a list taller than the canvas is
  // cut to it and scrolls. Heights are in the drop-down's own units.
  const float want = itemHeight * static_cast<float>(options_.size());
  float below = want, above = want, whole = want;
  if (RectTransform* rootRect = root->rectTransform()) {
    Vector3 mine[4], all[4];
    self->GetWorldCorners(mine);
    rootRect->GetWorldCorners(all);
    // World distances divided by the drop-down's scale become its own units, the same as
    // itemHeight.
    const float scale = self->lossyScale().y != 0 ? self->lossyScale().y : 1;
    below = (mine[0].y - all[0].y) / scale;
    above = (all[1].y - mine[1].y) / scale;
    whole = (all[1].y - all[0].y) / scale;
  }
  // Never taller than its rows, and cut to the canvas height, though to no less than one row.
  const float shown = std::min(want, std::max(whole, itemHeight));
  RectTransform* list = RectTransform::CreateObject("Dropdown List", self);
  list->SetSizeDelta({0, shown});
  // The half unit absorbs rounding. With want 500, room of 120 below and 300 above, and a 40-high
  // drop-down, the canvas is 460 high: shown is 460, the list goes above, and moving it down by
  // 460 - 300 = 160 makes it fill the canvas exactly.
  if (want <= below + 0.5f || (want > above + 0.5f && below >= above)) {
    list->SetAnchors({0, 0}, {1, 0});
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition({0, std::max(0.0f, shown - below)});
  } else {
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 0});
    list->SetAnchoredPosition({0, -std::max(0.0f, shown - above)});
  }
  auto* lc = list->gameObject()->AddComponent<Canvas>();
  lc->SetOverrideSorting(true);
  lc->SetSortingOrder(listSortingOrder);
  list->gameObject()->AddComponent<GraphicRaycaster>();
  list->gameObject()->AddComponent<Image>();
  list_ = list->gameObject();

  // The rows hang from the top of a content rectangle as tall as all of them; when it is taller
  // than the list, the list scrolls it and clips it.
  RectTransform* content = RectTransform::CreateObject("Content", list);
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, want});
  content->SetAnchoredPosition({0, 0});
  if (shown < want) {
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    list->gameObject()->AddComponent<RectMask2D>();
    scroll_ = scroll;
  }

  // A transparent catcher over the whole root canvas, just below the list, closes it on a click
  // elsewhere. It lives under the list so that it goes away with it.
  RectTransform* blocker = RectTransform::CreateObject("Blocker", list);
  if (RectTransform* rootRect = root->rectTransform()) {
    blocker->SetPosition(rootRect->position());
    float ls = list->lossyScale().x != 0 ? list->lossyScale().x : 1;
    // The root's size converted to the list's units: a width of 720 at root scale 1.5 under a list
    // scale of 0.75 becomes 1440.
    blocker->SetSizeDelta(rootRect->rect().size() * (rootRect->lossyScale().x / ls));
  }
  // Its own sorting canvas also keeps the catcher from being clipped by the list's RectMask2D,
  // since CollectGraphics starts such a canvas unclipped.
  auto* bc = blocker->gameObject()->AddComponent<Canvas>();
  bc->SetOverrideSorting(true);
  bc->SetSortingOrder(listSortingOrder - 1);
  blocker->gameObject()->AddComponent<GraphicRaycaster>();
  blocker->gameObject()->AddComponent<Image>()->SetColor(Color::Clear());
  blocker->gameObject()->AddComponent<Button>()->onClick().AddListener([this] { Hide(); });
  blocker_ = blocker->gameObject();

  for (size_t i = 0; i < options_.size(); ++i) {
    RectTransform* item = RectTransform::CreateObject("Item " + std::to_string(i) + ": " + options_[i].text, content);
    item->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, itemHeight * static_cast<float>(i), itemHeight);
    // Stretches the row across the content while keeping the vertical anchors just set; a zero
    // width delta then means exactly the content's width.
    item->SetAnchors({0, item->anchorMin().y}, {1, item->anchorMax().y});
    item->SetSizeDelta({0, itemHeight});
    auto* bg = item->gameObject()->AddComponent<Image>();
    if (static_cast<int>(i) == value_) bg->SetColor({0.8f, 0.8f, 0.8f, 1});
    int index = static_cast<int>(i);
    item->gameObject()->AddComponent<Button>()->onClick().AddListener([this, index] {
      // Listeners of the value run while the list is still open; the row's index was captured by
      // copy because the loop variable is gone by then.
      SetValue(index);
      Hide();
    });
    RectTransform* label = RectTransform::CreateObject("Item Label", item);
    label->SetAnchors({0, 0}, {1, 1});
    label->SetSizeDelta({-20, 0});
    label->SetAnchoredPosition({0, 0});
    auto* t = label->gameObject()->AddComponent<Text>();
    t->SetText(options_[i].text);
    t->SetColor(Color::Black());
    t->SetAlignment(TextAnchor::MiddleLeft);
    // Lets clicks on the label reach the row's Image and its Button.
    t->SetRaycastTarget(false);
    if (captionText_) {
      t->SetFontSize(captionText_->fontSize());
      t->SetFont(captionText_->font());
    }
    items_.push_back(item->gameObject());
  }
  // Must follow the loop, since the index is checked against items_.
  ScrollToItem(value_);
}

void Dropdown::ScrollToItem(int index) {
  // scroll_ is set only when the rows did not fit, so a fully visible list returns here, as does a
  // value of -1.
  if (!scroll_ || index < 0 || index >= static_cast<int>(items_.size())) return;
  // Normalised 1 shows the first rows, 0 the last; the row is brought to the middle where it can be.
  const float want = itemHeight * static_cast<float>(options_.size());
  const float view = RectTransform::Of(list_)->rect().height;
  if (want <= view) return;
  // Ten rows of 30 in a view of 90: row 5 has its middle at 165, so the view should start at 120
  // of the 210 that can scroll, giving a position of about 0.43. Rows near either end clamp to 1
  // or 0.
  const float top = itemHeight * (static_cast<float>(index) + 0.5f) - view / 2;
  scroll_->SetVerticalNormalizedPosition(1 - std::clamp(top / (want - view), 0.0f, 1.0f));
}

// May be called with no list open, as OnDisable does; clearing list_ lets Show build a new one.
void Dropdown::Hide() {
  if (list_) GameObject::Destroy(list_);  // the blocker with it
  list_ = nullptr;
  blocker_ = nullptr;
  scroll_ = nullptr;
  items_.clear();
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

}  // namespace engine

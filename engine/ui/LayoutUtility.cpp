/*
 * Answers size queries by scanning the components of one object for layout sources and choosing
 * one value per property. The getters for minimum, preferred and flexible size differ in the
 * accessor they hand to Property; axis 0 reads widths, other values read heights. Nothing is
 * cached, so each call sees the current components.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class Get> float Property(const RectTransform* rect, Get get, float fallback) {
  if (!rect) return fallback;
  float best = fallback;
  int bestPriority = -2147483647;
  const GameObject* go = rect->gameObject();
  // The object's combined kinds rule out objects without a source before the component walk.
  if (!(go->componentKinds() & kLayoutSourceKinds)) return fallback;
  for (auto& c : go->components()) {
    if (c->IsDestroyed() || !(c->kinds() & kLayoutSourceKinds)) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e) continue;
    if (!static_cast<Behaviour*>(c.get())->enabled()) continue;  // every kind of source is one
    float v = get(*e);
    // A negative value means the source gives none, whatever its priority. Sources of 50 at
    // priority 0, -1 at priority 5 and 80 at priority 0 yield 80.
    if (v < 0) continue;
    int p = e->layoutPriority();
    if (p > bestPriority) {
      bestPriority = p;
      best = v;
    } else if (p == bestPriority && v > best) {
      best = v;
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](ILayoutElement& e) { return e.minWidth(); }, 0)
                   : Property(
                         rect, [](ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float pref = axis == 0 ? Property(
                               rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0)
                         : Property(
                               rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // Minimum and preferred size may come from different components: a preferred 40 beside a minimum
  // of 60 gives 60.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : Property(
                         rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  if (!rect) return true;
  for (LayoutElement* e : rect->gameObject()->GetComponents<LayoutElement>())
    if (e->enabled() && e->ignoreLayout) return true;
  return false;
}

}  // namespace engine

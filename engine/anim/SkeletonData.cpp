/*
 * Fills and searches the template's lists by name. Adding an animation again overwrites it in
 * place, while adding a skin again changes nothing. The find methods return pointers into the
 * vectors, which later additions may invalidate.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

namespace engine {

void SkeletonData::AddAnimation(const std::string& name, float duration, std::vector<Event> events) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  // The fall starts at 0, so SetFall has to come after AddAnimation, and again after a
  // replacement.
  Animation a{name, duration > 0 ? duration : 0, std::move(events), 0};
  for (auto& existing : animations_)
    if (existing.name == name) {
      existing = std::move(a);
      return;
    }
  animations_.push_back(std::move(a));
}

void SkeletonData::SetFall(const std::string& name, float degrees) {
  for (auto& a : animations_)
    if (a.name == name) a.fallDegrees = degrees;
}

void SkeletonData::AddSkin(const std::string& name) {
  if (FindSkin(name)) return;
  SkeletonSkin skin(name);
  skin.AddPart(name);
  skins_.push_back(std::move(skin));
}

const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

const SkeletonSkin* SkeletonData::FindSkin(const std::string& name) const {
  for (const auto& s : skins_)
    if (s.name() == name) return &s;
  return nullptr;
}

}  // namespace engine

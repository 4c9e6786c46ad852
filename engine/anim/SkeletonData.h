#pragma once
// What a skeletal figure's template holds: its skins and its animations with their lengths and
// timed events. Template builders fill it; SkeletonAnimator plays from it.
#include <string>
#include <vector>

#include "engine/anim/SkeletonSkin.h"

namespace engine {

class SkeletonData {
 public:
  struct Event {
    std::string name;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };
  struct Animation {
    std::string name;
    float duration = 0;         // seconds
    std::vector<Event> events;  // in time order
    // How far the figure tips over in the picture plane by the animation's end, in degrees (a
    // fall or a death); a figure that stops at the end stays down. 0 for every other animation.
    float fallDegrees = 0;
  };

  // A later entry of the same name replaces the earlier one.
  void AddAnimation(const std::string& name, float duration, std::vector<Event> events = {});
  void AddSkin(const std::string& name);
  // Marks the named animation as a fall of `degrees`; nothing when there is no such animation.
  void SetFall(const std::string& name, float degrees);

  const Animation* FindAnimation(const std::string& name) const;
  bool HasAnimation(const std::string& name) const { return FindAnimation(name) != nullptr; }
  const SkeletonSkin* FindSkin(const std::string& name) const;
  const std::vector<Animation>& animations() const { return animations_; }
  const std::vector<SkeletonSkin>& skins() const { return skins_; }

 private:
  std::vector<Animation> animations_;
  std::vector<SkeletonSkin> skins_;
};

}  // namespace engine

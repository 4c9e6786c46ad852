#pragma once
// A row of dots: copies of one dot template under a parent, each placed at a world point the
// caller gives (an aim's first stretch, a bouncing shot's path). The copies are made once and
// reused; dots without a point are switched off.
//
//   _dots.Prepare(dotTemplate, dotsParent, 10);
//   _dots.Place([&](int i) { return start + velocity * (spacing * i); });
#include <functional>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class DotRow {
 public:
  // Makes `count` copies of `dotTemplate` (whose scale becomes 1) under `parent`, at local zero and
  // switched on, replacing the copies made before.
  void Prepare(engine::GameObject* dotTemplate, engine::Transform* parent, int count);
  // Dot i at pointOf(i), for every dot.
  void Place(const std::function<engine::Vector3(int index)>& pointOf);
  // Dot i at points[i]; dots beyond the points are switched off.
  void Place(const std::vector<engine::Vector3>& points);
  // Destroys the copies.
  void Clear();

  const std::vector<engine::GameObject*>& dots() const { return dots_; }
  int count() const { return static_cast<int>(dots_.size()); }

 private:
  std::vector<engine::GameObject*> dots_;
};

}  // namespace Vorn::Main

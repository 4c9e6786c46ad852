#pragma once
// A curved path through waypoints: a uniform Catmull-Rom spline (the ends extended by mirroring
// their neighbours), sampled into a polyline of `resolution` pieces per span, travelled at an even
// speed by length. The tween moves a transform's world position along it, as straight moves do.
//
//   CatmullRomPath::Move(ambulance, {from, middle, to}, 1.5f)->OnComplete([] { ... });
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

class CatmullRomPath {
 public:
  // Needs at least two points; with fewer the path is the single point given (or the origin).
  explicit CatmullRomPath(std::vector<Vector3> waypoints, int resolution = 10);

  // The point at `t` (0 start, 1 end, clamped) of the path's length.
  Vector3 Evaluate(float t) const;
  float length() const { return length_; }
  // The sampled polyline, start and end included.
  const std::vector<Vector3>& samples() const { return samples_; }

  // Moves `t`'s world position from the first waypoint to the last along the path; targets the
  // transform and is tied to its object. The transform is put on the first waypoint when the
  // tween begins.
  static TweenerPtr<float> Move(Transform* t, std::vector<Vector3> waypoints, float duration, int resolution = 10);

 private:
  std::vector<Vector3> samples_;
  std::vector<float> distances_;  // running length at each sample
  float length_ = 0;
};

}  // namespace engine

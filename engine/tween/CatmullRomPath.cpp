/*
 * Turns waypoints into sample points with a running length at each, then answers a fraction of the
 * total length by searching that table and interpolating between two neighbouring samples. The
 * constructor builds both tables once and nothing alters them afterwards. Move shares one path
 * among the callbacks of a tween whose value is the progress from 0 to 1.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Gives p1 at t = 0 and p2 at t = 1. The outer points only shape the tangents, (p2 - p0) / 2 and
// (p3 - p1) / 2.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vector3> waypoints, int resolution) {
  if (waypoints.empty()) waypoints.push_back(Vector3(0));
  resolution = std::max(1, resolution);
  const size_t n = waypoints.size();
  samples_.push_back(waypoints.front());
  if (n >= 2) {
    // Control points before the first and after the last waypoint, mirrored from their neighbours.
    auto at = [&](long i) -> Vector3 {
      if (i < 0) return 2.0f * waypoints[0] - waypoints[1];
      if (i >= static_cast<long>(n)) return 2.0f * waypoints[n - 1] - waypoints[n - 2];
      return waypoints[static_cast<size_t>(i)];
    };
    for (long span = 0; span + 1 < static_cast<long>(n); ++span) {
      for (int k = 1; k <= resolution; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(resolution);
        // The last piece of a span takes the waypoint itself, so rounding in the cubic cannot move
        // the path off it. Three waypoints at resolution 10 give 1 + 2 * 10 = 21 samples.
        samples_.push_back(k == resolution ? at(span + 1)
                                           : CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
      }
    }
  }
  distances_.assign(samples_.size(), 0);
  for (size_t i = 1; i < samples_.size(); ++i) {
    length_ += glm::length(samples_[i] - samples_[i - 1]);
    distances_[i] = length_;
  }
}

Vector3 CatmullRomPath::Evaluate(float t) const {
  if (samples_.size() == 1 || length_ <= 0) return t < 1 ? samples_.front() : samples_.back();
  float d = std::clamp(t, 0.0f, 1.0f) * length_;
  // Finds the first sample strictly beyond d; i is at least 1 because distances_[0] is 0. With
  // distances 0, 2, 6 and t = 0.5, d is 3, i is 2 and f is (3 - 2) / 4 = 0.25.
  auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
  if (it == distances_.end()) return samples_.back();
  size_t i = static_cast<size_t>(it - distances_.begin());
  float piece = distances_[i] - distances_[i - 1];
  float f = piece > 0 ? (d - distances_[i - 1]) / piece : 1.0f;
  return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

TweenerPtr<float> CatmullRomPath::Move(Transform* t, std::vector<Vector3> waypoints, float duration, int resolution) {
  auto path = std::make_shared<CatmullRomPath>(std::move(waypoints), resolution);
  auto progress = std::make_shared<float>(0.0f);
  auto tween = Tweens::To<float>([progress] { return *progress; },
                                 [progress, path, t](const float& p) {
                                   *progress = p;
                                   t->SetPosition(path->Evaluate(p));
                                 },
                                 1.0f, duration);
  // Killed before it can step, since the setter dereferences t; the caller still gets a tween to
  // chain on.
  if (t == nullptr) {
    tween->Kill();
    return tween;
  }
  tween->SetTarget(t);
  tween->SetLink(t->gameObject());
  tween->OnStart([path, t] { t->SetPosition(path->Evaluate(0)); });
  return tween;
}

}  // namespace engine

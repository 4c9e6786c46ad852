#pragma once
// A tween of one value of type T through a getter and a setter: float, Vector2, Vector3, Color,
// Quaternion. The start value is read when the tween begins (after its delay), so a tween made
// in a sequence starts from whatever the earlier steps left.
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

// Arithmetic a value tween needs of its type.
template <class T> struct TweenValue {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Add(const T& a, const T& delta) { return a + delta; }
  static T Delta(const T& from, const T& to) { return to - from; }
  static T Times(const T& delta, int k) { return delta * static_cast<float>(k); }
};

template <> struct TweenValue<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static Color Add(const Color& a, const Color& d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }
  static Color Delta(const Color& f, const Color& t) { return {t.r - f.r, t.g - f.g, t.b - f.b, t.a - f.a}; }
  static Color Times(const Color& d, int k) {
    const float f = static_cast<float>(k);
    return {d.r * f, d.g * f, d.b * f, d.a * f};
  }
};

template <> struct TweenValue<Quaternion> {
  // Shortest-path spherical interpolation; t may leave [0, 1] for overshooting eases.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion e = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, e, t));
  }
  static Quaternion Add(const Quaternion& a, const Quaternion& delta) { return glm::normalize(a * delta); }
  static Quaternion Delta(const Quaternion& from, const Quaternion& to) { return glm::inverse(from) * to; }
  static Quaternion Times(const Quaternion& d, int k) {
    Quaternion r(1, 0, 0, 0);
    for (int i = 0; i < k; ++i) r = r * d;
    return r;
  }
};

template <class T> class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  using Ptr = std::shared_ptr<Tweener<T>>;

  static Ptr Make(Getter getter, Setter setter, const T& end, float duration) {
    Ptr t(new Tweener<T>(std::move(getter), std::move(setter), end, duration));
    return t;
  }

  // The end value is an offset from the start value.
  Ptr SetRelative(bool relative = true) {
    relative_ = relative;
    return Self();
  }
  // Runs from the given value to the current one instead: the value jumps to the given one now.
  // With relative, the given value is an offset from the current one.
  Ptr From(bool relative = false) {
    if (!getter_ || started_ || !IsActive()) return Self();
    const T current = getter_();
    from_ = true;
    start_ = relative ? TweenValue<T>::Add(current, given_) : given_;
    end_ = current;
    if (setter_) setter_(start_);
    return Self();
  }
  // A new end value; a tween that already runs continues towards it from where it is now.
  Ptr ChangeEndValue(const T& end) {
    given_ = end;
    if (started_ && getter_ && IsActive()) {
      start_ = getter_();
      end_ = relative_ ? TweenValue<T>::Add(start_, end) : end;
      change_ = TweenValue<T>::Delta(start_, end_);
    }
    return Self();
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  Tweener(Getter getter, Setter setter, const T& end, float duration)
      : setter_(std::move(setter)), start_(end), end_(end), getter_(std::move(getter)), given_(end) {
    duration_ = duration > 0 ? duration : 0;
  }

  void Startup() override {
    if (!from_ && getter_) {
      start_ = getter_();
      end_ = relative_ ? TweenValue<T>::Add(start_, given_) : given_;
    }
    change_ = TweenValue<T>::Delta(start_, end_);
  }

  void Apply(int loopIndex, double p) override {
    if (!setter_) return;
    const T value = ValueAt(loopIndex, p);
    applying_ = true;
    setter_(value);
    applying_ = false;
    if (releasePending_) Released();
  }

  bool HasSetter() const { return static_cast<bool>(setter_); }
  // The value for loop `loopIndex` at raw progress `p` (inlined into every step).
  [[gnu::always_inline]] T ValueAt(int loopIndex, double p) const {
    float t = static_cast<float>(p);
    if (Reversed(loopIndex)) t = 1 - t;
    const float e = EvaluateEase(ease_, t);
    T from = start_, to = end_;
    if (loopType_ == LoopType::Incremental && loopIndex > 0) {
      from = TweenValue<T>::Add(start_, TweenValue<T>::Times(change_, loopIndex));
      to = TweenValue<T>::Add(from, change_);
    }
    // The ends are set exactly, free of rounding.
    return e == 0 ? from : e == 1 ? to : TweenValue<T>::Lerp(from, to, e);
  }

  void Released() override {
    if (applying_) {
      releasePending_ = true;  // the setter is running and killed its own tween
      return;
    }
    releasePending_ = false;
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  Ptr Self() { return std::static_pointer_cast<Tweener<T>>(shared_from_this()); }

  // What every step reads first, right after the base's.
  Setter setter_;
  bool applying_ = false;
  bool releasePending_ = false;
  bool relative_ = false;
  bool from_ = false;
  T start_;
  T end_;
  T change_{};
  Getter getter_;
  T given_;
};

template <class T> using TweenerPtr = std::shared_ptr<Tweener<T>>;

}  // namespace engine

#pragma once
// A tween of one placement of a Transform (position, local position, local scale, Euler angles,
// rotation), set on the transform directly rather than through the setter's std::function. Its
// TweenStepKind lets the TweenManager step it in a typed call, so a frame of many such tweens
// makes neither a virtual call nor a std::function call per tween. The getter and setter are kept
// as well, for what runs once (the start value, From, ChangeEndValue) and for the release.
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"

namespace engine {

template <class T, TweenStepKind Kind> class TransformTweener final : public Tweener<T> {
 public:
  using Ptr = std::shared_ptr<TransformTweener>;
  using typename Tweener<T>::Getter;
  using typename Tweener<T>::Setter;

  static Ptr Make(Transform* transform, Getter getter, Setter setter, const T& end, float duration) {
    return Ptr(new TransformTweener(transform, std::move(getter), std::move(setter), end, duration));
  }

  // One step's value set on the transform (a released tween sets nothing).
  void ApplyTyped(int loopIndex, double p) {
    if (!this->HasSetter()) return;
    Set(this->ValueAt(loopIndex, p));
  }

 protected:
  void Apply(int loopIndex, double p) override { ApplyTyped(loopIndex, p); }

 private:
  TransformTweener(Transform* transform, Getter getter, Setter setter, const T& end, float duration)
      : Tweener<T>(std::move(getter), std::move(setter), end, duration), transform_(transform) {
    this->stepKind_ = transform ? Kind : TweenStepKind::Virtual;
  }

  void Set(const T& v) {
    if constexpr (Kind == TweenStepKind::Position)
      transform_->SetPosition(v);
    else if constexpr (Kind == TweenStepKind::LocalPosition)
      transform_->SetLocalPosition(v);
    else if constexpr (Kind == TweenStepKind::LocalScale)
      transform_->SetLocalScale(v);
    else if constexpr (Kind == TweenStepKind::EulerAngles)
      transform_->SetEulerAngles(v);
    else if constexpr (Kind == TweenStepKind::LocalEulerAngles)
      transform_->SetLocalEulerAngles(v);
    else if constexpr (Kind == TweenStepKind::Rotation)
      transform_->SetRotation(v);
    else
      transform_->SetLocalRotation(v);
  }

  Transform* transform_;
};

}  // namespace engine

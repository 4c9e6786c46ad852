/*
 * Builds each tween from a getter and a setter, over a bare Transform pointer or the caller's own
 * functions, and puts it on the TweenManager before returning it. Transform tweens funnel through
 * OnTransform, which picks a directly applied or a general tween at compile time and then binds
 * it, so it can be killed by target and ends with its object. The calls that kill, pause or count
 * pass straight to the current engine's manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/TransformTweener.h"

namespace engine {

template <class T, TweenStepKind Kind>
TweenerPtr<T> Tweens::OnTransform(Transform* t, std::function<T()> getter, std::function<void(const T&)> setter,
                                  const T& end, float duration) {
  // The lambdas passed in have captured the null pointer, so they are dropped before anything can
  // call them. The caller still gets a tween to chain settings on, one that Bind has already
  // killed.
  if (!t) {
    Log::Error("Tweens: a transform tween was asked for without a transform");
    getter = nullptr;
    setter = nullptr;
  }
  TweenerPtr<T> tw;
  if constexpr (Kind == TweenStepKind::Virtual) {
    tw = To<T>(std::move(getter), std::move(setter), end, duration);
  } else {
    tw = TransformTweener<T, Kind>::Make(t, std::move(getter), std::move(setter), end, duration);
    // To adds its tween to the manager itself; this branch has to do it here, or the tween would
    // never be stepped.
    TweenManager::Get().Add(tw);
  }
  Bind(tw, t);
  return tw;
}

// The kind and the two lambdas must name the same placement, because a tween with a kind sets the
// transform directly.
TweenerPtr<Vector3> Tweens::Move(Transform* t, const Vector3& end, float duration) {
  return OnTransform<Vector3, TweenStepKind::Position>(
      t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end, duration);
}

namespace {
template <int Axis> std::function<float()> AxisGetter(Transform* t, bool local) {
  return [t, local] { return (local ? t->localPosition() : t->position())[Axis]; };
}
// Reads the whole position at each step and replaces one component, so tweens on different axes
// can run together: with (1, 2, 3) and Axis 1, a value of 5 writes (1, 5, 3).
template <int Axis> std::function<void(const float&)> AxisSetter(Transform* t, bool local) {
  return [t, local](const float& v) {
    Vector3 p = local ? t->localPosition() : t->position();
    p[Axis] = v;
    if (local)
      t->SetLocalPosition(p);
    else
      t->SetPosition(p);
  };
}
}  // namespace

TweenerPtr<float> Tweens::MoveX(Transform* t, float end, float duration) {
  return OnTransform<float>(t, AxisGetter<0>(t, false), AxisSetter<0>(t, false), end, duration);
}
TweenerPtr<float> Tweens::MoveY(Transform* t, float end, float duration) {
  return OnTransform<float>(t, AxisGetter<1>(t, false), AxisSetter<1>(t, false), end, duration);
}
TweenerPtr<float> Tweens::MoveZ(Transform* t, float end, float duration) {
  return OnTransform<float>(t, AxisGetter<2>(t, false), AxisSetter<2>(t, false), end, duration);
}

TweenerPtr<Vector3> Tweens::LocalMove(Transform* t, const Vector3& end, float duration) {
  return OnTransform<Vector3, TweenStepKind::LocalPosition>(
      t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, end, duration);
}
TweenerPtr<float> Tweens::LocalMoveX(Transform* t, float end, float duration) {
  return OnTransform<float>(t, AxisGetter<0>(t, true), AxisSetter<0>(t, true), end, duration);
}
TweenerPtr<float> Tweens::LocalMoveY(Transform* t, float end, float duration) {
  return OnTransform<float>(t, AxisGetter<1>(t, true), AxisSetter<1>(t, true), end, duration);
}
TweenerPtr<float> Tweens::LocalMoveZ(Transform* t, float end, float duration) {
  return OnTransform<float>(t, AxisGetter<2>(t, true), AxisSetter<2>(t, true), end, duration);
}

TweenerPtr<Vector3> Tweens::Scale(Transform* t, const Vector3& end, float duration) {
  return OnTransform<Vector3, TweenStepKind::LocalScale>(
      t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end, duration);
}
// The end is a scale, not a factor: 2 takes (1, 3, 1) to (2, 2, 2).
TweenerPtr<Vector3> Tweens::Scale(Transform* t, float end, float duration) {
  return Scale(t, Vector3(end, end, end), duration);
}

TweenPtr Tweens::Rotate(Transform* t, const Vector3& eulerEnd, float duration, RotateMode mode) {
  // From 0 degrees to 370 about one axis, this mode counts through all 370, while the quaternion
  // below turns only 10. The two modes give tweens of different value types, hence the plain
  // TweenPtr result.
  if (mode == RotateMode::FastBeyond360)
    return OnTransform<Vector3, TweenStepKind::EulerAngles>(
        t, [t] { return t->eulerAngles(); }, [t](const Vector3& v) { t->SetEulerAngles(v); }, eulerEnd, duration);
  return RotateQuaternion(t, Quat::Euler(eulerEnd), duration);
}

TweenPtr Tweens::LocalRotate(Transform* t, const Vector3& eulerEnd, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360)
    return OnTransform<Vector3, TweenStepKind::LocalEulerAngles>(
        t, [t] { return t->localEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); }, eulerEnd,
        duration);
  return LocalRotateQuaternion(t, Quat::Euler(eulerEnd), duration);
}

TweenerPtr<Quaternion> Tweens::RotateQuaternion(Transform* t, const Quaternion& end, float duration) {
  return OnTransform<Quaternion, TweenStepKind::Rotation>(
      t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, end, duration);
}

TweenerPtr<Quaternion> Tweens::LocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
  return OnTransform<Quaternion, TweenStepKind::LocalRotation>(
      t, [t] { return t->localRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); }, end, duration);
}

TweenerPtr<float> Tweens::Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
                               float duration) {
  // A lambda around an empty function counts as set, so the tweener's own null checks would miss
  // it and the call would throw; passing nullptr keeps those checks working.
  if (!getter || !setter) return To<float>(nullptr, nullptr, endAlpha, duration);
  return To<float>([getter] { return getter().a; },
                   [getter, setter](const float& a) {
                     // The colour is read afresh at each step, so changes made to red, green or
                     // blue during the fade are kept.
                     Color c = getter();
                     c.a = a;
                     setter(c);
                   },
                   endAlpha, duration);
}

TweenerPtr<float> Tweens::FadeAlpha(std::function<float()> getter, std::function<void(float)> setter, float endAlpha,
                                    float duration) {
  if (!getter || !setter) return To<float>(nullptr, nullptr, endAlpha, duration);
  return To<float>(
      std::move(getter), [setter](const float& a) { setter(a); }, endAlpha, duration);
}

SequencePtr Tweens::NewSequence() {
  SequencePtr s = Sequence::Make();
  TweenManager::Get().Add(s);
  return s;
}

// The call is the completion of a sequence holding just the interval, so killing that sequence
// early without complete cancels it. No target or link is set here: to cancel it by object, set
// one on the result.
TweenPtr Tweens::DelayedCall(float delay, TweenCallback fn, bool ignoreTimeScale) {
  SequencePtr s = NewSequence();
  s->AppendInterval(delay);
  s->SetUpdate(ignoreTimeScale);
  return s->OnComplete(std::move(fn));
}

// Get makes and attaches the manager if there is none yet, so even the queries below can create
// it.
int Tweens::Kill(const void* p, bool complete) { return TweenManager::Get().Kill(p, complete); }
int Tweens::KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
bool Tweens::IsTweening(const void* p) { return TweenManager::Get().IsTweening(p); }
int Tweens::Pause(const void* p) { return TweenManager::Get().Pause(p); }
int Tweens::Play(const void* p) { return TweenManager::Get().Play(p); }
int Tweens::ActiveTweenCount() { return TweenManager::Get().ActiveTweenCount(); }
int Tweens::PlayingTweenCount() { return TweenManager::Get().PlayingTweenCount(); }

}  // namespace engine

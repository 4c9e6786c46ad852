#pragma once
// Making tweens: transform moves, scales and rotations, fades, any value through a getter and a
// setter, sequences and delayed calls. Each tween starts running on the current engine's
// TweenManager at once (moving from the next frame on) with the default ease OutQuad; chain
// settings on the result: Tweens::Scale(t, 1.5f, 0.3f)->SetEase(Ease::OutBack)->OnComplete(f).
// Transform tweens target their Transform (for Kill/IsTweening) and are tied to its object.
#include <functional>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

class Tweens {
 public:
  enum class RotateMode {
    Fast,           // the shortest turn to the end rotation
    FastBeyond360,  // Euler angles interpolated as numbers, so turns beyond 360 degrees spin
  };

  // Any value through a getter and a setter (float, Vector2, Vector3, Color, Quaternion).
  template <class T>
  static TweenerPtr<T> To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration) {
    auto t = Tweener<T>::Make(std::move(getter), std::move(setter), end, duration);
    TweenManager::Get().Add(t);
    return t;
  }

  static TweenerPtr<Vector3> Move(Transform* t, const Vector3& end, float duration);
  static TweenerPtr<float> MoveX(Transform* t, float end, float duration);
  static TweenerPtr<float> MoveY(Transform* t, float end, float duration);
  static TweenerPtr<float> MoveZ(Transform* t, float end, float duration);
  static TweenerPtr<Vector3> LocalMove(Transform* t, const Vector3& end, float duration);
  static TweenerPtr<float> LocalMoveX(Transform* t, float end, float duration);
  static TweenerPtr<float> LocalMoveY(Transform* t, float end, float duration);
  static TweenerPtr<float> LocalMoveZ(Transform* t, float end, float duration);
  // Local scale.
  static TweenerPtr<Vector3> Scale(Transform* t, const Vector3& end, float duration);
  static TweenerPtr<Vector3> Scale(Transform* t, float end, float duration);  // all three axes
  // World and local rotation to Euler angles in degrees, or to a quaternion.
  static TweenPtr Rotate(Transform* t, const Vector3& eulerEnd, float duration, RotateMode mode = RotateMode::Fast);
  static TweenPtr LocalRotate(Transform* t, const Vector3& eulerEnd, float duration,
                              RotateMode mode = RotateMode::Fast);
  static TweenerPtr<Quaternion> RotateQuaternion(Transform* t, const Quaternion& end, float duration);
  static TweenerPtr<Quaternion> LocalRotateQuaternion(Transform* t, const Quaternion& end, float duration);

  // The alpha of a colour or of a plain alpha value, through a getter and a setter.
  static TweenerPtr<float> Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
                                float duration);
  static TweenerPtr<float> FadeAlpha(std::function<float()> getter, std::function<void(float)> setter, float endAlpha,
                                     float duration);
  // The alpha of anything with color() and SetColor(Color) (sprites, images, texts), or with
  // alpha() and SetAlpha(float) (canvas groups). Targets that object and, for a component, is
  // tied to its game object.
  template <class G> static TweenerPtr<float> Fade(G* graphic, float endAlpha, float duration) {
    TweenerPtr<float> t;
    if constexpr (requires(G * g) {
                    g->SetAlpha(1.0f);
                    g->alpha();
                  }) {
      t = FadeAlpha([graphic] { return static_cast<float>(graphic->alpha()); },
                    [graphic](float a) { graphic->SetAlpha(a); }, endAlpha, duration);
    } else {
      t = Fade([graphic] { return Color(graphic->color()); }, [graphic](const Color& c) { graphic->SetColor(c); },
               endAlpha, duration);
    }
    Bind(t, graphic);
    return t;
  }
  // The anchored position of a UI rect (anything with anchoredPosition() and
  // SetAnchoredPosition(Vector2)).
  template <class R> static TweenerPtr<Vector2> AnchorPos(R* rect, const Vector2& end, float duration) {
    auto t = To<Vector2>([rect] { return Vector2(rect->anchoredPosition()); },
                         [rect](const Vector2& v) { rect->SetAnchoredPosition(v); }, end, duration);
    Bind(t, rect);
    return t;
  }

  // An empty sequence, running; fill it before the next frame.
  static SequencePtr NewSequence();
  // Calls `fn` after `delay` seconds of game time (real time with ignoreTimeScale).
  static TweenPtr DelayedCall(float delay, TweenCallback fn, bool ignoreTimeScale = false);

  // See TweenManager.
  static int Kill(const void* targetOrObject, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const void* targetOrObject);
  static int Pause(const void* targetOrObject);
  static int Play(const void* targetOrObject);
  static int ActiveTweenCount();
  static int PlayingTweenCount();

 private:
  // Sets the target and, when `target` is a component or an object, the link to its object. A
  // missing target kills the tween at once (a later step would have nothing to move).
  template <class X> static void Bind(const TweenPtr& t, X* target) {
    if (!target) {
      t->Kill();
      return;
    }
    t->SetTarget(target);
    if constexpr (std::is_base_of_v<Component, X>)
      t->SetLink(target->gameObject());
    else if constexpr (std::is_same_v<GameObject, X>)
      t->SetLink(target);
  }
  // With a Kind other than Virtual, the tween sets that placement on the transform directly.
  template <class T, TweenStepKind Kind = TweenStepKind::Virtual>
  static TweenerPtr<T> OnTransform(Transform* t, std::function<T()> getter, std::function<void(const T&)> setter,
                                   const T& end, float duration);
};

}  // namespace engine

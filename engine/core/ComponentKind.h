#pragma once
// Kinds of the engine's components that per-frame walks look for, as bits, so a walk tests a
// flag instead of the component's type. A class that starts a kind declares it with
// COMPONENT_KIND in its body; subclasses inherit it. Every object keeps the union of its
// components' kinds, so a walk skips objects that hold none of what it looks for.
#include <cstdint>

namespace engine {

enum ComponentKind : uint32_t {
  kKindRenderer = 1u << 0,
  kKindParticleSystemRenderer = 1u << 1,
  kKindParticleSystem = 1u << 2,
  kKindCamera = 1u << 3,
  kKindCanvas = 1u << 4,
  kKindCanvasGroup = 1u << 5,
  kKindRectMask2D = 1u << 6,
  kKindGraphic = 1u << 7,
  kKindGraphicRaycaster = 1u << 8,
  kKindLayoutGroup = 1u << 9,
  kKindContentSizeFitter = 1u << 10,
  kKindLayoutElement = 1u << 11,
  kKindCanvasScaler = 1u << 12,
  kKindScrollRect = 1u << 13,
  kKindRectTransform = 1u << 14,
};

}  // namespace engine

// In the body of class `Type`, derived from `Base`: its objects are of kind `bit` (and of every
// kind of Base). GameObject::GetComponent<Type> then looks only at components of that kind.
#define COMPONENT_KIND(Type, Base, bit)             \
  static constexpr uint32_t kComponentKind = (bit); \
  using ComponentKindClass = Type;                  \
  uint32_t ComponentKinds() const override { return Base::ComponentKinds() | kComponentKind; }

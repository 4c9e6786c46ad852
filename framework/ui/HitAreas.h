#pragma once
// Components that decide where a UI element takes pointer input. The toolkit asks each hit filter
// of a graphic (and of its parents) for every press inside the graphic's rectangle; a filter that
// answers false lets the press through to what lies below.
//   GraphicRect             an invisible graphic that catches presses over its whole rectangle
//   RectHollowGraphicRect   the same with a rectangular hole that lets presses through
//   CircleHollowGraphicRect the same with a circular hole
//   UIAlphaButton           an image that takes presses only where its sprite is half opaque
//   UIPolygonButton         an invisible image whose hit area is a 2-D polygon collider
//   InputFieldReactive      a second press on a focused text field closes its on-screen keyboard
//   GraphicRaycastGuide     an empty marker
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
class InputField;
class PolygonCollider2D;
class RectTransform;
}  // namespace engine

namespace Vorn {

class GraphicRect : public engine::Graphic {
 public:
  COMPONENT_CLONEABLE(GraphicRect)
  // Nothing is drawn.
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  bool IsRaycastLocationValid(const engine::Vector2& sp, const engine::Camera* eventCamera) const override;

 protected:
  // Whether the screen point lies inside this graphic's own rectangle.
  bool InOwnRect(const engine::Vector2& sp, const engine::Camera* eventCamera) const;
};

class RectHollowGraphicRect : public GraphicRect {
 public:
  COMPONENT_CLONEABLE(RectHollowGraphicRect)
  // The hole (none: no hole); an inactive hole object lets nothing through.
  engine::RectTransform* Hollow = nullptr;
  bool IsRaycastLocationValid(const engine::Vector2& sp, const engine::Camera* eventCamera) const override;
};

}  // namespace Vorn

namespace Vorn::Main {

class CircleHollowGraphicRect : public Vorn::GraphicRect {
 public:
  COMPONENT_CLONEABLE(CircleHollowGraphicRect)
  // The rectangle whose local coordinates `Center` and `Radius` use (none: this one's own).
  engine::RectTransform* CircleParent = nullptr;
  engine::Vector2 Center{0, 0};
  float Radius = 0;  // 0 or less: no hole
  bool IsRaycastLocationValid(const engine::Vector2& sp, const engine::Camera* eventCamera) const override;
};

}  // namespace Vorn::Main

namespace Vorn {

class UIAlphaButton : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(UIAlphaButton)
  // The image of the object takes presses only where its sprite's alpha is at least 0.5.
  void Start() override;
};

class UIPolygonButton : public engine::Image {
 public:
  COMPONENT_CLONEABLE(UIPolygonButton)
  // The polygon collider of the same object, looked up once.
  engine::PolygonCollider2D* Polygon() const;
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  // Whether the polygon contains the point turned into a world point through the event's camera
  // (at depth 0; a canvas drawn without a camera takes the screen point as the world point).
  bool IsRaycastLocationValid(const engine::Vector2& sp, const engine::Camera* eventCamera) const override;

 private:
  mutable engine::PolygonCollider2D* areaPolygon_ = nullptr;
};

class InputFieldReactive : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  COMPONENT_CLONEABLE(InputFieldReactive)
  engine::InputField* m_InputField = nullptr;
  // Takes the text field of the same object when none is set.
  void Reset();
  void Awake() override { Reset(); }
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace Vorn

namespace GameCore {

class GraphicRaycastGuide : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(GraphicRaycastGuide)
};

}  // namespace GameCore

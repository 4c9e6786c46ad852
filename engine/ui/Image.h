#pragma once
// A UI image: a sprite (by name; the renderer draws its picture, or else a panel in a colour of
// the panel palette) tinted by the colour, drawn simple (optionally keeping the sprite's aspect)
// or filled along a direction or around a centre by a fill amount. Sliced and tiled images cover
// their whole rectangle, as the stand-in sprites have no borders or patterns to keep. Without a
// picture an image is a rounded, softly shaded panel: its corner radius and shade are its own
// when set, else those of PanelStyle.
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteInfo.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins by method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  COMPONENT_CLONEABLE(Image)

  const std::optional<SpriteInfo>& sprite() const { return sprite_; }
  bool hasSprite() const { return sprite_.has_value(); }
  // The sprite's name, or "" without one.
  const std::string& spriteName() const;
  void SetSprite(const SpriteInfo& s) {
    sprite_ = s;
    SetAllDirty();
  }
  // A sprite known only by name (100 x 100 pixels at 100 pixels per unit).
  void SetSprite(const std::string& name);
  void ClearSprite() {
    sprite_.reset();
    SetAllDirty();
  }

  Type type() const { return type_; }
  void SetType(Type t) {
    type_ = t;
    SetVerticesDirty();
  }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);  // clamped to [0, 1]
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) {
    fillOrigin_ = o;
    SetVerticesDirty();
  }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) {
    fillClockwise_ = v;
    SetVerticesDirty();
  }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) {
    preserveAspect_ = v;
    SetVerticesDirty();
  }
  // Pointer hits count only where the sprite's alpha is at least this (0: everywhere).
  float alphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float v) { alphaHitThreshold_ = v; }

  // Corner radius in UI units and shade of the panel drawn when there is no picture.
  float cornerRadius() const;
  void SetCornerRadius(float r) { cornerRadius_ = r; }
  float shade() const;
  void SetShade(float s) { shade_ = s; }

  // Size in UI units: the sprite's pixels over its pixels per unit, times the canvas's
  // reference pixels per unit (100).
  Vector2 NativeSize() const;
  // Resizes the rectangle to the native size, keeping the anchors.
  void SetNativeSize() override;

  float preferredWidth() const override;
  float preferredHeight() const override;

  void OnPopulateMesh(VertexHelper& vh) override;
  void EmitDraw(DrawList& list, const UiDrawState& state) override;
  bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

 private:
  void PopulateFilled(VertexHelper& vh, const Rect& r);

  std::optional<SpriteInfo> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float alphaHitThreshold_ = 0;
  std::optional<float> cornerRadius_, shade_;
};

}  // namespace engine

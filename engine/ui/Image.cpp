/*
 * Builds an image's mesh, submits it for drawing and answers pointer hits by the sprite's alpha.
 * Setters change the stored state and mark the graphic dirty where the mesh depends on it.
 * OnPopulateMesh then picks a plain quad, an aspect-fitted quad or, through PopulateFilled, a
 * strip or wedge cut from the rectangle. EmitDraw builds the mesh again for each call and adds the
 * panel's radius and shade to the draw item.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/render/PanelStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// spriteName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoName;

// Texture coordinates are relative to the full rectangle r, so a partial fill shows part of the
// picture instead of squeezing it all in. A zero width or height gives 0 rather than a division by
// zero.
void AddPoint(VertexHelper& vh, const Rect& r, const Vector2& p, const Color& c) {
  Vector2 uv(r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0);
  vh.AddVert({p.x, p.y, 0}, c, uv);
}

// Where a ray from `p` (inside or on the rectangle) along `d` leaves it.
Vector2 RayExit(const Rect& r, const Vector2& p, const Vector2& d) {
  // Takes the nearest side the ray is heading for; a component within 1e-7 of zero counts as
  // parallel to its sides. If no side is hit, the result is p itself.
  float t = 1e30f;
  if (d.x > 1e-7f) t = std::min(t, (r.xMax() - p.x) / d.x);
  if (d.x < -1e-7f) t = std::min(t, (r.xMin() - p.x) / d.x);
  if (d.y > 1e-7f) t = std::min(t, (r.yMax() - p.y) / d.y);
  if (d.y < -1e-7f) t = std::min(t, (r.yMin() - p.y) / d.y);
  if (t > 1e29f || t < 0) t = 0;
  return p + d * t;
}

// fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
float NormDeg(float a) {  // into [0, 360)
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

const std::string& Image::spriteName() const { return sprite_ ? sprite_->name : kNoName; }

void Image::SetSprite(const std::string& name) {
  SpriteInfo s;
  s.name = name;
  sprite_ = s;
  SetAllDirty();
}

void Image::SetFillMethod(FillMethod m) {
  // Origin numbers mean different sides for different methods, so a new method starts from 0; set
  // the origin after the method.
  if (m != fillMethod_) fillOrigin_ = 0;
  fillMethod_ = m;
  SetVerticesDirty();
}

void Image::SetFillAmount(float v) {
  fillAmount_ = std::clamp(v, 0.0f, 1.0f);
  SetVerticesDirty();
}

Vector2 Image::NativeSize() const {
  if (!sprite_) return {0, 0};
  // A sprite without a positive density counts as 100 pixels per unit. 200 pixels at 50 per unit
  // on a canvas with reference 100 gives 400 UI units.
  float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100;
  Canvas* c = canvas();
  float ref = c ? c->referencePixelsPerUnit() : 100;
  return sprite_->size / ppu * ref;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  Vector2 s = NativeSize();
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.x);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.y);
}

float Image::preferredWidth() const { return sprite_ ? NativeSize().x : 0; }
float Image::preferredHeight() const { return sprite_ ? NativeSize().y : 0; }

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (type_ == Type::Filled) {
    PopulateFilled(vh, r);
    return;
  }
  if (type_ == Type::Simple && preserveAspect_ && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0 &&
      r.width > 0 && r.height > 0) {
    // Shrinks the side that is too long and shares the freed space by the pivot: a square sprite
    // in a 200 x 100 rectangle becomes 100 x 100, moved right by 50 with a pivot of 0.5.
    float aspect = sprite_->size.x / sprite_->size.y;
    Vector2 size(r.width, r.height);
    if (r.width / r.height > aspect)
      size.x = r.height * aspect;
    else
      size.y = r.width / aspect;
    Vector2 piv = rt->pivot();
    r = Rect(r.x + (r.width - size.x) * piv.x, r.y + (r.height - size.y) * piv.y, size.x, size.y);
  }
  Graphic::OnPopulateMesh(vh);
  if (type_ == Type::Simple && preserveAspect_) {
    // Replace the full-rectangle quad by the fitted one.
    vh.Clear();
    AddPoint(vh, r, {r.x, r.y}, color());
    AddPoint(vh, r, {r.x, r.yMax()}, color());
    AddPoint(vh, r, {r.xMax(), r.yMax()}, color());
    AddPoint(vh, r, {r.xMax(), r.y}, color());
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
  }
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& r) {
  float f = fillAmount_;
  // An almost empty fill leaves the mesh that OnPopulateMesh has just cleared without any
  // vertices.
  if (f <= 0.001f) return;
  const Color c = color();
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect q = r;
    if (fillMethod_ == FillMethod::Horizontal) {
      // The strip starts at the left or bottom; the opposite origin shifts it to end at the far
      // edge. At 0.25 of a width of 200, Right starts it at xMax - 50.
      q.width = r.width * f;
      if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right)) q.x = r.xMax() - q.width;
    } else {
      q.height = r.height * f;
      if (fillOrigin_ == static_cast<int>(OriginVertical::Top)) q.y = r.yMax() - q.height;
    }
    AddPoint(vh, r, {q.x, q.y}, c);
    AddPoint(vh, r, {q.x, q.yMax()}, c);
    AddPoint(vh, r, {q.xMax(), q.yMax()}, c);
    AddPoint(vh, r, {q.xMax(), q.y}, c);
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return;
  }
  // Radial fills: a wedge about a centre (the middle, an edge's middle or a corner), starting at
  // the origin's direction and sweeping clockwise (or, counter-clockwise, from the other end).
  Vector2 centre = r.center();
  float start = 0, sweep = 360;
  // Masking keeps the index inside the four-entry tables below, whatever origin was set.
  int o = fillOrigin_ & 3;
  if (fillMethod_ == FillMethod::Radial360) {
    // Angles are in degrees, counter-clockwise from the positive x axis, so -90 points down.
    start = -90.0f + 90.0f * o;  // bottom, right, top, left
  } else if (fillMethod_ == FillMethod::Radial180) {
    sweep = 180;
    const Vector2 mids[4] = {{centre.x, r.y}, {r.x, centre.y}, {centre.x, r.yMax()}, {r.xMax(), centre.y}};
    centre = mids[o];
    // From the bottom edge's middle the half turn starts at 180 (left) and goes clockwise over the
    // top to 0.
    start = 180.0f - 90.0f * o;
  } else {
    sweep = 90;
    const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    centre = corners[o];
    start = 90.0f - 90.0f * o;
  }
  // Counter-clockwise angle range [lo, hi] covered by the fill.
  float lo, hi;
  // A quarter of Radial360 from the bottom covers -180 to -90 clockwise (bottom to left), or -450
  // to -360 counter-clockwise (bottom to right).
  if (fillClockwise_) {
    hi = start;
    lo = start - sweep * f;
  } else {
    lo = start - sweep;
    hi = lo + sweep * f;
  }
  std::vector<float> angles{lo};
  const Vector2 cornerPts[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  std::vector<float> inner;
  // Corners inside the wedge need vertices of their own, or a triangle joining points on two sides
  // would cut the corner off.
  for (const Vector2& cp : cornerPts) {
    Vector2 d = cp - centre;
    // A Radial90 wedge is centred on a corner, which has no direction from itself.
    if (std::fabs(d.x) < 1e-5f && std::fabs(d.y) < 1e-5f) continue;
    float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // the corner's angle in (lo, hi), if any turn of it falls there
    float k = lo + NormDeg(a - lo);
    // The margin leaves out corners that coincide with either end, which would only add triangles
    // of no area.
    if (k > lo + 1e-4f && k < hi - 1e-4f) inner.push_back(k);
  }
  // The corner table is not in order of angle from lo, and the fan below needs its rim points in
  // sequence.
  std::sort(inner.begin(), inner.end());
  angles.insert(angles.end(), inner.begin(), inner.end());
  angles.push_back(hi);
  AddPoint(vh, r, centre, c);
  for (float a : angles) {
    float rad = a * Mathf::Deg2Rad;
    AddPoint(vh, r, RayExit(r, centre, {std::cos(rad), std::sin(rad)}), c);
  }
  // Vertex 0 is the centre and each triangle joins it to two neighbouring rim points.
  for (int i = 1; i + 1 < vh.currentVertCount(); ++i) vh.AddTriangle(0, i, i + 1);
}

void Image::EmitDraw(DrawList& list, const UiDrawState& state) {
  VertexHelper vh;
  BuildMesh(vh);
  DrawItem* item = EmitMesh(list, state, vh, spriteName());
  if (!item) return;
  item->panel = true;
  // The radius in screen pixels: UI units times the screen length of one unit.
  const Matrix4x4& m = worldMatrix();
  // Only the local x axis is measured, so under uneven scaling the radius follows the horizontal
  // scale. If one unit spans 2 pixels, a radius of 8 becomes 16.
  Vector2 o = state.ToScreen(Vector3(m * Vector4(0, 0, 0, 1))), x = state.ToScreen(Vector3(m * Vector4(1, 0, 0, 1)));
  item->cornerRadius = cornerRadius() * glm::length(x - o);
  item->shade = shade();
}

float Image::cornerRadius() const { return cornerRadius_.value_or(PanelStyle::cornerRadius); }
float Image::shade() const { return shade_.value_or(PanelStyle::shade); }

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
  // Without a threshold, a sprite or an alpha lookup there is nothing to test, so the whole image
  // takes hits.
  if (alphaHitThreshold_ <= 0 || !sprite_ || !sprite_->alphaAt) return true;
  if (alphaHitThreshold_ > 1) return false;
  RectTransform* rt = rectTransform();
  if (!rt) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
  Rect r = rt->rect();
  if (r.width == 0 || r.height == 0) return false;
  // Maps the local point to 0..1 across the rectangle: with x = -50 and width 100, local 0 gives
  // 0.5. The zero-size check above protects this division.
  Vector2 uv((local.x - r.x) / r.width, (local.y - r.y) / r.height);
  return sprite_->alphaAt(uv) >= alphaHitThreshold_;
}

}  // namespace engine

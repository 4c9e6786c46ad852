/*
 * Changes how UI graphics are drawn, either by rewriting their vertices or by swapping their
 * material. The outline and the flip take the triangle stream out of the vertex helper, edit it
 * and put it back, and their setters mark the graphic dirty so that this happens again. The
 * outline also needs its material and the canvas channels in place, because its vertices carry
 * data for the shader. The flowing light is driven by time instead: enabling arms a run, and
 * Update advances it and takes the material off at the end.
 */
#include "framework/ui/UiEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/VornDebug.h"
#include "framework/VornString.h"

namespace Vorn {

using engine::UIVertex;
using engine::Vector2;

// Scratch space shared by all outlines: ModifyMesh fills, edits and hands back the list in one go,
// so calls must not overlap.
std::vector<UIVertex> TextOutline::m_VetexList;

// The map is built on the first call, so it does not depend on the order in which static objects
// are initialised. Its shared pointers keep a material alive after the text that created it is
// gone.
std::map<std::string, std::shared_ptr<engine::Material>>& TextOutline::OutlineMaterials() {
  static std::map<std::string, std::shared_ptr<engine::Material>> materials;
  return materials;
}

engine::Graphic* TextOutline::graphic() const { return gameObject()->GetComponent<engine::Graphic>(); }

void TextOutline::OnEnable() {
  SetShaderChannels();
  SetParams();
  _Refresh();
}

// `mOutlineMat` is kept, so the next OnEnable can put the same material back.
void TextOutline::OnDisable() {
  if (engine::Graphic* g = graphic()) g->SetMaterial(nullptr);
}

void TextOutline::SetShaderChannels() {
  engine::Graphic* g = graphic();
  engine::Canvas* canvas = g != nullptr ? g->canvas() : nullptr;
  if (canvas == nullptr) return;
  // The glyph bounds that ModifyMesh writes to uv1 and uv2 reach the shader only if the canvas
  // passes these channels on. They are OR-ed in so that channels wanted by other graphics stay on.
  const auto wanted = static_cast<uint32_t>(engine::AdditionalCanvasShaderChannels::TexCoord1) |
                      static_cast<uint32_t>(engine::AdditionalCanvasShaderChannels::TexCoord2);
  canvas->SetAdditionalShaderChannels(canvas->additionalShaderChannels() | wanted);
}

void TextOutline::SetParams() {
  engine::Graphic* g = graphic();
  if (g == nullptr) return;
  if (OutlineWidth == 0) {
    g->SetMaterial(nullptr);
    return;
  }
  const engine::Color& c = OutlineColor;
  // Opaque red at width 2 gives "RGBA(1.000, 0.000, 0.000, 1.000)|2". Colours that round to the
  // same three decimals share a material, which has the exact colour of the first one.
  const std::string key = VornString::Format(
      "{0}|{1}", "RGBA(" + VornString::Format("{0:F3}, {1:F3}, {2:F3}, {3:F3}", c.r, c.g, c.b, c.a) + ")",
      OutlineWidth);
  auto& cache = OutlineMaterials();
  if (auto it = cache.find(key); it != cache.end()) mOutlineMat = it->second;
  if (OutlineMat != nullptr && mOutlineMat == nullptr) {
    mOutlineMat = std::make_shared<engine::Material>(OutlineMat->shaderName());
    mOutlineMat->SetColor("_OutlineColor", OutlineColor);
    mOutlineMat->SetFloat("_OutlineWidth", static_cast<float>(OutlineWidth));
    cache[key] = mOutlineMat;
  }
  // The graphic gets a bare pointer; `mOutlineMat` and the cache hold the ownership.
  if (mOutlineMat != nullptr) g->SetMaterial(mOutlineMat.get());
}

void TextOutline::_Refresh() {
  if (engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void TextOutline::ModifyMesh(engine::VertexHelper& vh) {
  if (!enabled()) return;
  vh.GetUIVertexStream(m_VetexList);
  _ProcessVertices();
  vh.Clear();
  vh.AddUIVertexTriangleStream(m_VetexList);
}

float TextOutline::_Min(float a, float b, float c) { return std::min(a, std::min(b, c)); }
float TextOutline::_Max(float a, float b, float c) { return std::max(a, std::max(b, c)); }
Vector2 TextOutline::_Min(const Vector2& a, const Vector2& b, const Vector2& c) {
  return {_Min(a.x, b.x, c.x), _Min(a.y, b.y, c.y)};
}
Vector2 TextOutline::_Max(const Vector2& a, const Vector2& b, const Vector2& c) {
  return {_Max(a.x, b.x, c.x), _Max(a.y, b.y, c.y)};
}

namespace {

// Returns zero for a vector too short to have a direction, which avoids dividing by zero.
Vector2 Normalised(const Vector2& v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 0.00001f ? v / len : Vector2(0, 0);
}

Vector2 Uv(const UIVertex& v) { return {v.uv0.x, v.uv0.y}; }

}  // namespace

// Takes three vertices at a time and leaves an incomplete last group alone. The two edges used are
// a-b and b-c, so c-a is expected to be the diagonal of the glyph's quad. The centre of the
// bounding box is then the centre of the whole quad, and both of its triangles push a shared
// corner the same way.
void TextOutline::_ProcessVertices() {
  for (size_t i = 0; i + 2 < m_VetexList.size(); i += 3) {
    UIVertex& a = m_VetexList[i];
    UIVertex& b = m_VetexList[i + 1];
    UIVertex& c = m_VetexList[i + 2];
    const Vector2 pa(a.position.x, a.position.y), pb(b.position.x, b.position.y), pc(c.position.x, c.position.y);
    const Vector2 center = (_Min(pa, pb, pc) + _Max(pa, pb, pc)) * 0.5f;
    const Vector2 e1 = Normalised(pb - pa), e2 = Normalised(pc - pb);
    Vector2 edgeX, edgeY, uvX, uvY;
    // The edge that points more along x becomes the X edge. Unit vectors are compared so that
    // direction decides and not length: in a tall, narrow glyph the long side must not be taken
    // for the horizontal one.
    if (std::abs(e1.x) > std::abs(e2.x)) {
      edgeX = pb - pa;
      uvX = Uv(b) - Uv(a);
      edgeY = pc - pb;
      uvY = Uv(c) - Uv(b);
    } else {
      edgeX = pc - pb;
      uvX = Uv(c) - Uv(b);
      edgeY = pb - pa;
      uvY = Uv(b) - Uv(a);
    }
    // The bounds must be read before the loop below, which moves uv0 outwards.
    const Vector2 uvMin = _Min(Uv(a), Uv(b), Uv(c)), uvMax = _Max(Uv(a), Uv(b), Uv(c));
    for (UIVertex* v : {&a, &b, &c}) _SetNewPosAndUV(*v, OutlineWidth, center, edgeX, edgeY, uvX, uvY, uvMin, uvMax);
  }
}

// Pushes a corner away from the centre by the outline width and moves its texture coordinate by
// the same share of the edge, so the glyph keeps its size inside the larger quad. Take corners
// (0,10), (20,10), (20,0) with uv (0.2,0.6), (0.4,0.6), (0.4,0.5) and width 2. The first corner
// goes to (-2,12); u changes by 0.2/20*-2 = -0.02 and v by -0.1/10*2*-1 = +0.02, giving
// (0.18,0.62).
void TextOutline::_SetNewPosAndUV(UIVertex& pVertex, int pOutLineWidth, const Vector2& pPosCenter,
                                  const Vector2& pTriangleX, const Vector2& pTriangleY, const Vector2& pUVX,
                                  const Vector2& pUVY, const Vector2& pUVOriginMin, const Vector2& pUVOriginMax) const {
  const float w = static_cast<float>(pOutLineWidth);
  const float dx = pVertex.position.x > pPosCenter.x ? w : -w;
  const float dy = pVertex.position.y > pPosCenter.y ? w : -w;
  pVertex.position.x += dx;
  pVertex.position.y += dy;
  // The signs undo the direction in which an edge happens to run, so that the uv step follows the
  // outward push.
  const float sx = pTriangleX.x > 0 ? 1.f : -1.f;
  const float sy = pTriangleY.y > 0 ? 1.f : -1.f;
  const float lenX = std::sqrt(pTriangleX.x * pTriangleX.x + pTriangleX.y * pTriangleX.y);
  const float lenY = std::sqrt(pTriangleY.x * pTriangleY.x + pTriangleY.y * pTriangleY.y);
  Vector2 uv(pVertex.uv0.x, pVertex.uv0.y);
  // The uv step is a whole vector, so a glyph stored rotated in the texture works too. An edge of
  // zero length adds nothing.
  if (lenX > 0) uv += pUVX / lenX * dx * sx;
  if (lenY > 0) uv += pUVY / lenY * dy * sy;
  pVertex.uv0 = {uv.x, uv.y, 0, 0};
  pVertex.uv1 = {pUVOriginMin.x, pUVOriginMin.y, 0, 0};
  pVertex.uv2 = {pUVOriginMax.x, pUVOriginMax.y, 0, 0};
}

void Flip::SetFlipType(EFlipType type) {
  m_FlipType = type;
  if (auto* g = gameObject()->GetComponent<engine::Graphic>()) g->SetVerticesDirty();
}

void Flip::ModifyMesh(engine::VertexHelper& vh) {
  if (!gameObject()->activeInHierarchy()) return;
  vh.GetUIVertexStream(vertexCache);
  Vector2 pivot(0, 0);
  if (auto* rt = engine::RectTransform::Of(transform())) {
    const engine::Rect r = rt->rect();
    // The mirror axis is the centre of the rectangle, wherever its pivot lies; without a
    // RectTransform it is the local origin.
    pivot = {r.x + r.width / 2, r.y + r.height / 2};
  }
  ApplyFlip(vertexCache, pivot);
  vh.Clear();
  vh.AddUIVertexTriangleStream(vertexCache);
  vertexCache.clear();
}

// Reflects each vertex about `pivot`: with pivot.x at 50, an x of 10 becomes 90.
void Flip::ApplyFlip(std::vector<UIVertex>& cache, const Vector2& pivot) const {
  for (UIVertex& v : cache) {
    if (m_FlipType == EFlipType::Horizontal || m_FlipType == EFlipType::HorizontalAndVertical)
      v.position.x = 2 * pivot.x - v.position.x;
    if (m_FlipType == EFlipType::Vertical || m_FlipType == EFlipType::HorizontalAndVertical)
      v.position.y = 2 * pivot.y - v.position.y;
  }
}

void SetFlowTexMaterial::Awake() {
  maskableGraphic = gameObject()->GetComponent<engine::Graphic>();
  image = dynamic_cast<engine::Image*>(maskableGraphic);
  // Without an image that has a sprite, `imageMat` stays null, and that keeps Update from doing
  // anything later.
  if (image == nullptr || !image->sprite()) return;
  imageMat = std::make_shared<engine::Material>(shader);
  // A sprite here is its whole texture: the rates stay (1, 1) and the offsets (0, 0).
  widthRate = heightRate = 1;
  xOffsetRate = yOffsetRate = 0;
  image->SetMaterial(nullptr);
}

void SetFlowTexMaterial::Start() {
  started_ = true;
  SetShader();
  if (moveTime > 0) OnWaitAnim(moveTime);
}

void SetFlowTexMaterial::OnEnable() {
  if (moveTime > 0) OnWaitAnim(moveTime);
}

void SetFlowTexMaterial::OnDisable() { running_ = false; }

// Only arms the run; the next Update puts the material on and zeroes the clock. Start and OnEnable
// can therefore both call this before the first Update and still give a single run.
void SetFlowTexMaterial::OnWaitAnim(float time) {
  endMoveTime = time;
  running_ = true;
  firstStep_ = true;
}

void SetFlowTexMaterial::Update() {
  if (!running_ || image == nullptr || imageMat == nullptr) return;
  if (firstStep_) {
    image->SetMaterial(imageMat.get());
    nowTime = 0;
    firstStep_ = false;
  }
  // The end is tested before time is added, so the step that passes the end is still drawn. With a
  // length of 0.5 and frames of 0.2 seconds the clock reads 0.2, 0.4, 0.6, and the fourth Update
  // removes the material.
  if (nowTime >= endMoveTime) {
    image->SetMaterial(nullptr);
    running_ = false;
    return;
  }
  nowTime += engine::Time::deltaTime();
  SetShader();
}

void SetFlowTexMaterial::SetShader() {
  // The clamped values are written back to the fields, even when there is no material to receive
  // them.
  length = std::clamp(length, 0.f, 0.5f);
  skewRadio = std::clamp(skewRadio, 0.f, 1.f);
  if (imageMat == nullptr) return;
  imageMat->SetColor("_FlowlightColor", color);
  imageMat->SetFloat("_Power", power);
  imageMat->SetFloat("_MoveSpeed", speed);
  imageMat->SetFloat("_LargeWidth", largeWidth);
  imageMat->SetFloat("_LittleWidth", littleWidth);
  imageMat->SetFloat("_SkewRadio", skewRadio);
  imageMat->SetFloat("_Lengthlitandlar", length);
  imageMat->SetFloat("_MoveTime", nowTime);
  imageMat->SetFloat("_WidthRate", widthRate);
  imageMat->SetFloat("_HeightRate", heightRate);
  imageMat->SetFloat("_XOffset", xOffsetRate);
  imageMat->SetFloat("_YOffset", yOffsetRate);
}

// Null entries and objects without a mesh renderer are passed over, so the rest of the list is
// still handled. A missing renderer is logged even when `SpriteDefaultMat` is unset.
void ShaderHelper::ConvertGradientMat(const std::vector<engine::GameObject*>& list) {
  for (engine::GameObject* object : list) {
    if (object == nullptr) continue;
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) {
      engine::Log::Error("ShaderHelper: " + object->name() + " carries no mesh renderer.");
      continue;
    }
    if (SpriteDefaultMat == nullptr) continue;
    if (renderer->sharedMaterial() != nullptr)
      SpriteDefaultMat->SetMainTexture(renderer->sharedMaterial()->mainTexture());
    renderer->SetSharedMaterial(SpriteDefaultMat);
  }
}

void SimpleTweenAnimation::Open(engine::Transform*) { VornDebug::Log("Open In SimpleTweenAnimation"); }

}  // namespace Vorn

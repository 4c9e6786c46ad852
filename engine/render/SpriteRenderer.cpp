#include "engine/render/SpriteRenderer.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/render/FigurePose.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AtlasRegistry.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The pending names are copied but not the request, whose callback captured the other object; the
// copy has to ask for itself through Rerequest.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& o)
    : Renderer(o),
      color(o.color),
      flipX(o.flipX),
      flipY(o.flipY),
      sprite_(o.sprite_),
      size_(o.size_),
      pendingAtlas_(o.pendingAtlas_),
      pendingSprite_(o.pendingSprite_) {}

void SpriteRenderer::Rerequest() {
  if (!pendingAtlas_.empty() && !requested_) {
    std::string atlas = pendingAtlas_, name = pendingSprite_;
    Vector2 keep = size_;
    SetSprite(atlas, name);
    if (!waitingForAtlas()) size_ = keep;  // a copy keeps the size it was given
  }
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) {
  pendingAtlas_.clear();
  pendingSprite_.clear();
  // A new serial makes the callback of any earlier request drop its result, so a late atlas cannot
  // overwrite this sprite. A null sprite leaves size_ as it was.
  ++requestSerial_;
  sprite_ = std::move(s);
  if (sprite_) size_ = sprite_->boundsSize();
}

void SpriteRenderer::SetSprite(const std::string& atlasName, const std::string& spriteName) {
  auto& registry = AtlasRegistry::Get();
  if (auto atlas = registry.Find(atlasName)) {
    SetSprite(atlas->GetSprite(spriteName));
    return;
  }
  pendingAtlas_ = atlasName;
  pendingSprite_ = spriteName;
  uint64_t serial = ++requestSerial_;
  // The names, serial and flag are all set before the request goes out, so a callback that ran at
  // once would find them complete.
  requested_ = true;
  std::weak_ptr<int> alive = lifeToken_;
  registry.RequestAtlas(atlasName, [this, alive, serial](std::shared_ptr<SpriteAtlas> atlas) {
    // The life token is tested first, since reading requestSerial_ through a destroyed renderer
    // would be invalid.
    if (alive.expired() || serial != requestSerial_ || !atlas) return;
    std::string name = pendingSprite_;
    SetSprite(atlas->GetSprite(name));
  });
}

// Gives the corners lower-left, upper-left, upper-right, lower-right in local terms, the order
// Emit's texture coordinates follow. The pivot lands on the transform's origin: size 2 x 1 with
// pivot (0.5, 0.5) spans x -1..1 and y -0.5..0.5.
void SpriteRenderer::Corners(Vector3 out[4]) const {
  Vector2 pivot = sprite_ ? sprite_->pivot() : Vector2(0.5f, 0.5f);
  float x0 = -pivot.x * size_.x, y0 = -pivot.y * size_.y;
  float x1 = x0 + size_.x, y1 = y0 + size_.y;
  Transform* t = transform();
  out[0] = t->TransformPoint({x0, y0, 0});
  out[1] = t->TransformPoint({x0, y1, 0});
  out[2] = t->TransformPoint({x1, y1, 0});
  out[3] = t->TransformPoint({x1, y0, 0});
}

Bounds SpriteRenderer::bounds() const {
  Vector3 c[4];
  Corners(c);
  Bounds b;
  b.SetMinMax(glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
              glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
  return b;
}

void SpriteRenderer::Emit(const CameraView& view, SceneDrawItems& out) {
  if (!sprite_) return;
  // The world corners are found again only when the placement, the sprite's pivot or the size
  // changed.
  const uint64_t version = transform()->version();
  if (version != corners_.version || sprite_->pivot() != corners_.pivot || size_ != corners_.size) {
    Corners(corners_.world);
    corners_.version = version;
    corners_.pivot = sprite_->pivot();
    corners_.size = size_;
  }
  const Vector3* c = corners_.world;
  Vector3 s[4];
  float depthSum = 0;
  for (int i = 0; i < 4; ++i) {
    Vector3 q = view.ToView(c[i]);
    if (q.z < view.nearClip || q.z > view.farClip) return;  // a sprite crossing a clip plane is skipped whole
    s[i] = view.ViewToScreen(q);
    depthSum += q.z;
  }
  // Added only after all four corners pass the depth test, so a skipped sprite leaves no empty
  // item behind.
  SceneDrawItem& sd = out.Add();
  sd.sortingLayer = sortingLayerID();
  sd.sortingOrder = sortingOrder;
  sd.depth = depthSum / 4;
  DrawItem& item = sd.item;
  Color col = color;
  item.look = Look();
  // Texture coordinates of the sprite's rectangle, mirrored by the flips.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // Asking for the texture may draw the sprite's picture now, on first use. A rect at x 64, 64
  // wide, in a 256-wide texture gives u 0.25 to 0.5.
  if (auto& tex = sprite_->texture()) {
    const Rect& r = sprite_->rect();
    u0 = r.x / tex->width();
    v0 = r.y / tex->height();
    u1 = (r.x + r.width) / tex->width();
    v1 = (r.y + r.height) / tex->height();
    item.texture = tex.get();
    sd.texture = tex;
  } else {
    item.sprite = sprite_->drawName();
  }
  // Only the texture coordinates are swapped; the corners stay put, so flipping a sprite with an
  // off-centre pivot does not move it.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
  item.vertices.reserve(4);
  // The lookup is repeated only when the object's set of components changes; a null result is
  // remembered too.
  if (gameObject()->componentsVersion() != figureComponents_) {
    figure_ = GetComponent<SkeletonAnimator>();
    figureComponents_ = gameObject()->componentsVersion();
  }
  // Works on the local screen corners and colour, leaving the cached world corners and the color
  // field untouched for the next view.
  if (figure_ != nullptr) FigurePose::Apply(figure_->FallAngle(), s, col);
  for (int i = 0; i < 4; ++i) item.vertices.push_back({{s[i].x, s[i].y}, col, uvs[i]});
  item.indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace engine

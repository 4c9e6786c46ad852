#pragma once
// Draws a sprite in the world: a rectangle of the drawn size around the sprite's pivot, in the
// object's local x-y plane, tinted by `color` and mirrored by flipX / flipY.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SkeletonAnimator;

class SpriteRenderer : public Renderer {
 public:
  COMPONENT_CLONEABLE(SpriteRenderer)
  SpriteRenderer() = default;
  // A copy of a renderer still waiting for its atlas asks for it again once it is in the scene.
  SpriteRenderer(const SpriteRenderer& o);

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  // Sets the sprite; the drawn size becomes the sprite's size in world units (nullptr: no sprite,
  // size kept).
  void SetSprite(std::shared_ptr<Sprite> s);
  // The sprite of that name from that atlas: at once when the atlas is loaded, otherwise when it
  // arrives (the renderer keeps showing what it had until then). A later SetSprite call wins over
  // a request still waiting.
  void SetSprite(const std::string& atlasName, const std::string& spriteName);
  bool waitingForAtlas() const { return !pendingAtlas_.empty(); }

  // Drawn size in world units (before the object's scale).
  const Vector2& size() const { return size_; }
  void SetSize(const Vector2& s) { size_ = s; }

  void Awake() override { Rerequest(); }
  void OnHierarchyActiveChanged(bool active) override {
    if (active) Rerequest();
  }
  Bounds bounds() const override;
  void Emit(const CameraView& view, SceneDrawItems& out) override;

 private:
  void Rerequest();
  void Corners(Vector3 out[4]) const;  // world corners: bottom-left, top-left, top-right, bottom-right
  std::shared_ptr<Sprite> sprite_;
  Vector2 size_{1, 1};
  std::string pendingAtlas_, pendingSprite_;
  uint64_t requestSerial_ = 0;
  bool requested_ = false;
  // The world corners of the last frame, with what they were found from (a copy starts empty).
  struct CornerCache {
    uint64_t version = 0;
    Vector2 pivot{0, 0}, size{0, 0};
    Vector3 world[4];
  } corners_;
  // A skeletal figure's animator on the same object, whose fall tips the drawn sprite over;
  // looked up again only when the object's components change.
  SkeletonAnimator* figure_ = nullptr;
  uint64_t figureComponents_ = ~uint64_t{0};
};

}  // namespace engine

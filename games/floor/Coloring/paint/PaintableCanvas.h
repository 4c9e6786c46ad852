#pragma once
// A picture painted at run time on a flat mesh in the world. The canvas makes a texture of its own
// for the mesh's material, keeps a working copy of its pixels, stamps its brush into the copy where
// a ray from a point in the world meets the mesh, and uploads the changed parts once per frame
// after the frame's updates. The object needs a MeshFilter (a mesh in its local x-y plane), a
// MeshRenderer and a MeshCollider with texture coordinates on a layer of `_paintableCanvasLayerMask`.
//
// Template values (set while the object is inactive, before it wakes): the ray's length and mask,
// pixels per world unit, the brush scale (stamp pixels per brush picture pixel), the brush weight
// (strength per second of game time) and the brush. A canvas without a brush paints nothing.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Texture2D;
}  // namespace engine

namespace Vorn::Main {

class BasePaintingCommand;
class Brush;
class Texture2DWrapper;

class PaintableCanvas : public engine::Behaviour {
 public:
  PaintableCanvas();
  ~PaintableCanvas() override;

  float _raycastDistance = 10;
  engine::LayerMask _paintableCanvasLayerMask{engine::LayerMask::kEverything};
  int _pixelsPerMetre = 200;
  float _brushWeight = 0.25f;
  std::shared_ptr<Brush> _activeBrush;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Stamps the brush where the ray from `position` along `dir` meets the canvas.
  void Draw(engine::Vector3 position, engine::Vector3 dir, const engine::Color& drawColor);
  // Fills the picture with transparent black.
  void Clear();
  void ExecuteCommand(BasePaintingCommand* inCommand);
  void AppendCommand(BasePaintingCommand* InCommand) { ExecuteCommand(InCommand); }

  // The mesh's size in world units (its local x-y plane, times the object's local scale).
  engine::Vector2 CanvasSize() const { return _canvasSize; }
  // A stamp's size in pixels and in world units.
  engine::Vector2 BrushSize() const { return _brushSize; }
  engine::Vector2 BrushSizeInMetre() const { return _brushSizeInMetre; }
  float BrushScale() const { return _brushScale; }
  // Sets the scale and recomputes the stamp size (and rebuilds the stamp once the texture exists).
  void SetBrushScale(float scale);

  int canvasWidthInPixels() const { return _canvasWidthInPixels; }
  int canvasHeightInPixels() const { return _canvasHeightInPixels; }
  // None until the first frame.
  Texture2DWrapper* paintableTexture() const { return _paintableTexture.get(); }
  const std::shared_ptr<engine::Texture2D>& texture() const { return _texture; }

 private:
  void ComputeBrushSize();
  void Stamp(engine::Vector2 uv, const engine::Color& colour);

  float _brushScale = 0.25f;
  engine::Vector2 _canvasSize{0, 0};
  engine::Vector2 _brushSize{0, 0};
  engine::Vector2 _brushSizeInMetre{0, 0};
  engine::MeshFilter* _canvasMeshFilter = nullptr;
  engine::MeshRenderer* _canvasMeshRenderer = nullptr;
  int _canvasWidthInPixels = 0;
  int _canvasHeightInPixels = 0;
  std::shared_ptr<engine::Texture2D> _texture;
  std::unique_ptr<Texture2DWrapper> _paintableTexture;
  std::array<engine::RaycastHit, 1> _hitResults;
};

}  // namespace Vorn::Main

/*
 * Turns a ray in the world into changed pixels of a run-time texture. Awake measures the mesh and
 * the brush; Start needs those sizes to create the texture and its working copy, and until then
 * commands have no effect. Draw casts the ray and puts the hit's texture coordinate into a pooled
 * command, which ExecuteCommand passes on to Stamp for blending into the copy. LateUpdate uploads
 * the result once, however many stamps the frame made.
 */
#include "games/floor/Coloring/paint/PaintableCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/ReferencePool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "games/floor/Coloring/paint/Brush.h"
#include "games/floor/Coloring/paint/ClearToColorPaintingCommand.h"
#include "games/floor/Coloring/paint/DrawPaintingCommand.h"
#include "games/floor/Coloring/paint/Texture2DWrapper.h"

namespace Vorn::Main {

PaintableCanvas::PaintableCanvas() = default;
// Defined here because the header only declares Texture2DWrapper, and the unique_ptr needs the
// full type to delete it.
PaintableCanvas::~PaintableCanvas() = default;

void PaintableCanvas::Awake() {
  _canvasMeshFilter = GetComponent<engine::MeshFilter>();
  _canvasMeshRenderer = GetComponent<engine::MeshRenderer>();
  if (_canvasMeshFilter != nullptr && _canvasMeshFilter->sharedMesh() != nullptr) {
    engine::Vector3 extents = _canvasMeshFilter->sharedMesh()->bounds().extents;
    engine::Vector3 scale = transform()->localScale();
    // Extents are half sizes, hence the doubling: an extent of 3 at scale 1 gives 6 units. A
    // parent's scale is not counted.
    _canvasSize = {2 * extents.x * scale.x, 2 * extents.y * scale.y};
  }
  ComputeBrushSize();
}

void PaintableCanvas::ComputeBrushSize() {
  engine::Texture2D* picture = _activeBrush != nullptr ? _activeBrush->BrushTexture.get() : nullptr;
  if (picture == nullptr) {
    _brushSize = _brushSizeInMetre = {0, 0};
    return;
  }
  // Halves round to the even number: a picture 10 pixels wide at scale 0.25 gives 2.5, so a stamp
  // 2 wide, which at 20 pixels per unit covers 0.1 units.
  _brushSize = {static_cast<float>(engine::Mathf::RoundHalfEven(_brushScale * static_cast<float>(picture->width()))),
                static_cast<float>(engine::Mathf::RoundHalfEven(_brushScale * static_cast<float>(picture->height())))};
  _brushSizeInMetre = _pixelsPerMetre > 0 ? _brushSize / static_cast<float>(_pixelsPerMetre) : engine::Vector2(0, 0);
}

void PaintableCanvas::SetBrushScale(float scale) {
  _brushScale = scale;
  ComputeBrushSize();
  // Before Start only the sizes are updated; Start builds the stamp itself, so earlier scale
  // changes cost no resampling.
  if (_paintableTexture != nullptr && _activeBrush != nullptr)
    _activeBrush->SetScale(static_cast<int>(_brushSize.x), static_cast<int>(_brushSize.y));
}

void PaintableCanvas::Start() {
  // Rounded up so that a part of a pixel still gets a whole one: 6 units at 20 per unit make 120
  // pixels, 1.01 units make 21.
  _canvasWidthInPixels = static_cast<int>(std::ceil(_canvasSize.x * static_cast<float>(_pixelsPerMetre)));
  _canvasHeightInPixels = static_cast<int>(std::ceil(_canvasSize.y * static_cast<float>(_pixelsPerMetre)));
  _texture = engine::Texture2D::Create(_canvasWidthInPixels, _canvasHeightInPixels);
  // The texture may have been bounded; the canvas paints what it holds.
  _canvasWidthInPixels = _texture->width();
  _canvasHeightInPixels = _texture->height();
  _texture->name = gameObject()->name() + " paint";
  if (_canvasMeshRenderer != nullptr) _canvasMeshRenderer->material()->SetMainTexture(_texture);
  _paintableTexture = std::make_unique<Texture2DWrapper>(_texture);
  if (_activeBrush != nullptr) _activeBrush->SetScale(static_cast<int>(_brushSize.x), static_cast<int>(_brushSize.y));
}

void PaintableCanvas::LateUpdate() {
  if (_paintableTexture != nullptr && _paintableTexture->IsDirty()) _paintableTexture->Apply();
}

void PaintableCanvas::Draw(engine::Vector3 position, engine::Vector3 dir, const engine::Color& drawColor) {
  if (_activeBrush == nullptr) return;
  dir = engine::Mathf::Normalized(dir);
  // A ray that misses paints nothing.
  if (!engine::Physics::Raycast(position, dir, _hitResults[0], _raycastDistance, _paintableCanvasLayerMask)) return;
  auto* command = engine::ReferencePool::Acquire<DrawPaintingCommand>();
  // AddPoint appends, so the command has to come from the pool empty; a point left from earlier
  // use would be stamped again in this colour.
  command->AddPoint(_hitResults[0].textureCoord);
  command->SetDrawColor(drawColor);
  ExecuteCommand(command);
  // Execution has finished by now, as the command calls its draw function directly; it must not be
  // used after this.
  engine::ReferencePool::Release(command);
}

void PaintableCanvas::Clear() {
  auto* command = engine::ReferencePool::Acquire<ClearToColorPaintingCommand>();
  command->SetColor(engine::Color(0, 0, 0, 0));
  ExecuteCommand(command);
  engine::ReferencePool::Release(command);
}

// The caller keeps ownership: the command is run, not released. A command of another type is
// ignored.
void PaintableCanvas::ExecuteCommand(BasePaintingCommand* inCommand) {
  if (inCommand == nullptr || _paintableTexture == nullptr) return;
  if (auto* clear = dynamic_cast<ClearToColorPaintingCommand*>(inCommand)) {
    clear->Execute(*_paintableTexture, _canvasWidthInPixels, _canvasHeightInPixels);
    // Closes the full-size rectangle so that the next stamp starts one of its own.
    _paintableTexture->CloseDirtyRect();
  } else if (auto* draw = dynamic_cast<DrawPaintingCommand*>(inCommand)) {
    draw->Execute(false, [this](engine::Vector2 uv, const engine::Color& colour) { Stamp(uv, colour); });
  }
}

void PaintableCanvas::Stamp(engine::Vector2 uv, const engine::Color& colour) {
  if (_activeBrush == nullptr) return;
  const Brush& brush = *_activeBrush;
  // A coordinate of 0.5 on 120 pixels gives 60. A coordinate of 1 gives 120, one past the last
  // column, which the clipping below allows for.
  int cx = engine::Mathf::RoundToInt(uv.x * static_cast<float>(_canvasWidthInPixels));
  int cy = engine::Mathf::RoundToInt(uv.y * static_cast<float>(_canvasHeightInPixels));
  int width = brush.Width(), height = brush.Height();
  // Strength follows the frame time: a weight of 75 gives 1.25 at 60 frames a second, which the
  // blend limits to 1, and 0.75 at 100 frames. With a frame time of zero nothing changes.
  float weight = _brushWeight * engine::Time::deltaTime();
  // The stamp's columns and rows that land inside the picture.
  int left = width / 2, bottom = height / 2;
  // With a stamp 16 wide on 120 columns, a centre at 3 starts at stamp column 5, which lands on
  // pixel 0; a centre at 118 stops before column 10, so the last one lands on pixel 119. A stamp
  // wholly outside leaves an empty range.
  int bx0 = std::max(0, left - cx), bx1 = std::min(width, _canvasWidthInPixels - cx + left);
  int by0 = std::max(0, bottom - cy), by1 = std::min(height, _canvasHeightInPixels - cy + bottom);
  // A tinted brush leaves a pixel as it is where its stamp is black (no weight) and where the
  // pixel already holds the tint: those are passed over without the blend.
  const bool tinted = brush.bIsTintable;
  for (int by = by0; by < by1; ++by) {
    int py = cy + by - bottom;
    // Stamp and row are indexed without further checks, so they rely on the limits computed above.
    const engine::Color* stamp = &brush.CachedBrushData[static_cast<size_t>(by) * static_cast<size_t>(width)];
    const engine::Color* row = _paintableTexture->Row(py);
    for (int bx = bx0; bx < bx1; ++bx) {
      int px = cx + bx - left;
      const engine::Color& current = row[px];
      if (tinted && (stamp[bx].r == 0 || current == colour)) continue;
      engine::Color next = brush.Apply(Brush::EMode::Normal, current, stamp[bx], colour, weight);
      // A pixel that already holds the result is left alone, so repainting a seat's own colour
      // uploads nothing.
      if (next != current) _paintableTexture->SetPixel(px, py, next);
    }
  }
  // One rectangle per stamp: two players painting far apart do not cause the area between them to
  // be uploaded.
  _paintableTexture->CloseDirtyRect();
}

}  // namespace Vorn::Main

/*
 * Keeps a working copy of a texture's pixels and a list of changed rectangles, so that an upload
 * can be limited to those. CloseDirtyRect moves the pending rectangle to the list, and Apply sends
 * the list and empties it.
 */
#include "games/floor/Coloring/paint/Texture2DWrapper.h"

#include <algorithm>

namespace Vorn::Main {

Texture2DWrapper::Texture2DWrapper(std::shared_ptr<engine::Texture2D> texture) : _linkedTexture(std::move(texture)) {
  if (_linkedTexture == nullptr) return;
  _linkedTextureWidth = _linkedTexture->width();
  _linkedTextureHeight = _linkedTexture->height();
  _pixelData = _linkedTexture->GetPixels();
  // The whole picture starts as changed, so the first Apply covers all of it.
  _dirtyRects.push_back({0, 0, _linkedTextureWidth, _linkedTextureHeight});
  _isDirty = true;
}

void Texture2DWrapper::Extend(engine::Texture2D::Rect& r, int x, int y) {
  // The far edges are taken before x and y move: x 2, width 3 extended to pixel 7 gives edge 8 and
  // width 6.
  int x1 = std::max(r.x + r.width, x + 1), y1 = std::max(r.y + r.height, y + 1);
  r.x = std::min(r.x, x);
  r.y = std::min(r.y, y);
  r.width = x1 - r.x;
  r.height = y1 - r.y;
}

void Texture2DWrapper::CloseDirtyRect() {
  if (_pending.width == 0) return;
  if (_dirtyRects.size() >= kMaxRects) {
    // Too many pieces: one box round all of them.
    engine::Texture2D::Rect box = _pending;
    for (const engine::Texture2D::Rect& r : _dirtyRects) {
      Extend(box, r.x, r.y);
      // The last pixel inside is one less than the edge.
      Extend(box, r.x + r.width - 1, r.y + r.height - 1);
    }
    _dirtyRects.assign(1, box);
  } else {
    _dirtyRects.push_back(_pending);
  }
  _pending = {};
}

void Texture2DWrapper::Apply() {
  if (!_isDirty || _linkedTexture == nullptr) return;
  // Without this the changes still pending would miss the upload.
  CloseDirtyRect();
  _isDirty = false;
  _linkedTexture->Apply(_dirtyRects, _pixelData);
  _dirtyRects.clear();
}

}  // namespace Vorn::Main

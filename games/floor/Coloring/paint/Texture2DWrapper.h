#pragma once
// The paint kit's working copy of a texture's pixels. Writes go to the copy; Apply hands the
// changed parts to the texture, nothing when nothing changed. Changes are kept as rectangles: the
// pixels written since the last CloseDirtyRect (a stamp's, a fill's) make one, so a frame's
// scattered stamps upload only their own pixels.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace Vorn::Main {

class Texture2DWrapper {
 public:
  // More rectangles than this in one frame are handed over as their bounding box.
  static constexpr size_t kMaxRects = 64;

  // Copies the texture's pixels; dirty, so the first Apply hands all of them over.
  explicit Texture2DWrapper(std::shared_ptr<engine::Texture2D> texture);

  // Transparent black outside the texture.
  engine::Color GetPixel(int inX, int inY) const {
    if (inX < 0 || inY < 0 || inX >= _linkedTextureWidth || inY >= _linkedTextureHeight) return {0, 0, 0, 0};
    return _pixelData[static_cast<size_t>(inX) + static_cast<size_t>(inY) * static_cast<size_t>(_linkedTextureWidth)];
  }
  // The pixels of row `inY` (0 to height - 1), for reading.
  const engine::Color* Row(int inY) const {
    return &_pixelData[static_cast<size_t>(inY) * static_cast<size_t>(_linkedTextureWidth)];
  }
  // Ignored outside the texture.
  void SetPixel(int inX, int inY, const engine::Color& inColor) {
    if (inX < 0 || inY < 0 || inX >= _linkedTextureWidth || inY >= _linkedTextureHeight) return;
    _pixelData[static_cast<size_t>(inX) + static_cast<size_t>(inY) * static_cast<size_t>(_linkedTextureWidth)] =
        inColor;
    _isDirty = true;
    if (_pending.width == 0) {
      _pending = {inX, inY, 1, 1};
      return;
    }
    Extend(_pending, inX, inY);
  }
  // The pixels written since the last call become one rectangle to hand over.
  void CloseDirtyRect();
  // Writes the changed rectangles into the texture and has it upload them; nothing when not dirty.
  void Apply();
  bool IsDirty() const { return _isDirty; }

  int width() const { return _linkedTextureWidth; }
  int height() const { return _linkedTextureHeight; }
  const std::shared_ptr<engine::Texture2D>& linkedTexture() const { return _linkedTexture; }

 private:
  static void Extend(engine::Texture2D::Rect& r, int x, int y);

  std::shared_ptr<engine::Texture2D> _linkedTexture;
  int _linkedTextureWidth = 0;
  int _linkedTextureHeight = 0;
  std::vector<engine::Color> _pixelData;
  bool _isDirty = false;
  engine::Texture2D::Rect _pending;  // width 0: nothing pending
  std::vector<engine::Texture2D::Rect> _dirtyRects;
};

}  // namespace Vorn::Main

/*
 * Resamples the brush picture into the cached stamp, and does so again only when the requested
 * size changes.
 */
#include "games/floor/Coloring/paint/Brush.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace Vorn::Main {

void Brush::SetScale(int InScaledWidth, int InScaledHeight) {
  bool first = _width < 0 || _height < 0;
  if (first) {
    _width = BrushTexture != nullptr ? BrushTexture->width() : 0;
    _height = BrushTexture != nullptr ? BrushTexture->height() : 0;
  }
  int width = std::max(InScaledWidth, 0), height = std::max(InScaledHeight, 0);
  // The first call must build even if the size asked for equals the picture's, since nothing is
  // cached yet.
  if (width == _width && height == _height && !first) return;
  _width = width;
  _height = height;
  BuildStamp(width, height);
}

void Brush::BuildStamp(int width, int height) {
  ++_buildCount;
  CachedBrushData.assign(static_cast<size_t>(width) * static_cast<size_t>(height), engine::Color(0, 0, 0, 0));
  // Without a picture the stamp stays transparent but has its full size, so pixel lookups remain
  // in range.
  if (BrushTexture == nullptr) return;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A width of 4 samples at 0, 0.25, 0.5 and 0.75, never at 1.
      CachedBrushData[static_cast<size_t>(x + y * width)] = BrushTexture->GetPixelBilinear(
          static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height));
    }
  }
}

}  // namespace Vorn::Main

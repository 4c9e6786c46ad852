#include "engine/render/RasterImage.h"

namespace engine {

void RasterImage::Resize(int width, int height, Color32 fill) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  Fill(fill);
}

void RasterImage::Fill(Color32 c) {
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
}

Color32 RasterImage::At(int column, int row) const {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return {0, 0, 0, 0};
  const uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + column) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void RasterImage::Set(int column, int row, Color32 c) {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + column) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

}  // namespace engine

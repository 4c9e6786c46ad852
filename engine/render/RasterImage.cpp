/*
 * Holds RGBA8 pixels and fills, reads and writes them through data_, which points at the image's
 * own vector or at borrowed memory, so the drawing code is the same for both. Resize, Borrow and
 * CopyFrom change the size and data_ together, and the other methods clip to that size, so an
 * empty image is never written to.
 */
#include "engine/render/RasterImage.h"

#include <algorithm>
#include <cstring>

namespace engine {

void RasterImage::Resize(int width, int height, Color32 fill) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  data_ = pixels_.data();
  Fill(fill);
}

void RasterImage::Borrow(uint8_t* pixels, int width, int height) {
  // Swapping with an empty vector frees the memory, which clear() would keep as capacity. Invalid
  // arguments leave an empty image with null data_.
  std::vector<uint8_t>().swap(pixels_);
  const bool ok = pixels != nullptr && width > 0 && height > 0;
  width_ = ok ? width : 0;
  height_ = ok ? height : 0;
  data_ = ok ? pixels : nullptr;
}

void RasterImage::CopyFrom(const RasterImage& other) {
  width_ = other.width_;
  height_ = other.height_;
  const size_t size = static_cast<size_t>(width_) * height_ * 4;
  if (other.data_ && size > 0)
    pixels_.assign(other.data_, other.data_ + size);
  else
    pixels_.clear();
  // Set again after the assignment, which may have moved the buffer or replaced a borrowed
  // pointer.
  data_ = pixels_.data();
}

void RasterImage::Fill(Color32 c) { FillRows(c, 0, height_); }

void RasterImage::FillRows(Color32 c, int row0, int row1) {
  row0 = std::max(row0, 0);
  row1 = std::min(row1, height_);
  if (row0 >= row1) return;
  uint32_t pixel;
  const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
  std::memcpy(&pixel, bytes, 4);
  uint8_t* p = data_ + static_cast<size_t>(row0) * width_ * 4;
  const size_t count = static_cast<size_t>(row1 - row0) * width_;
  // When all four bytes are equal, alpha included, as in opaque white or transparent black, one
  // memset fills the rows.
  if (c.r == c.g && c.g == c.b && c.b == c.a) {
    std::memset(p, c.r, count * 4);
    return;
  }
  for (size_t i = 0; i < count; ++i, p += 4) std::memcpy(p, &pixel, 4);
}

void RasterImage::FillRect(Color32 c, int row0, int row1, int col0, int col1) {
  row0 = std::max(row0, 0);
  row1 = std::min(row1, height_);
  col0 = std::max(col0, 0);
  col1 = std::min(col1, width_);
  if (row0 >= row1 || col0 >= col1) return;
  // Four pixels a store; a row's last four overlap the ones before them.
  uint8_t four[16];
  for (int i = 0; i < 16; i += 4) four[i] = c.r, four[i + 1] = c.g, four[i + 2] = c.b, four[i + 3] = c.a;
  const int count = col1 - col0;
  for (int row = row0; row < row1; ++row) {
    uint8_t* p = data_ + (static_cast<size_t>(row) * width_ + col0) * 4;
    if (count < 4) {
      for (int i = 0; i < count; ++i) std::memcpy(p + i * 4, four, 4);
      continue;
    }
    // For 6 pixels, the loop stores 0 to 3 and the final store writes 2 to 5. Narrower rows than 4
    // are handled above, as a full store would run past the rectangle.
    uint8_t* const last = p + static_cast<size_t>(count - 4) * 4;
    for (; p < last; p += 16) std::memcpy(p, four, 16);
    std::memcpy(last, four, 16);
  }
}

Color32 RasterImage::At(int column, int row) const {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return {0, 0, 0, 0};
  const uint8_t* p = data_ + (static_cast<size_t>(row) * width_ + column) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void RasterImage::Set(int column, int row, Color32 c) {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
  uint8_t* p = data_ + (static_cast<size_t>(row) * width_ + column) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

}  // namespace engine

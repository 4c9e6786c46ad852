#pragma once
// An RGBA8 picture in memory, row 0 at the top (as PNG files store it). Screen coordinates have
// their origin bottom-left, so screen pixel (x, y) is row height - 1 - y. An image either owns its
// pixels or borrows memory it is drawn into (the window's screen texture, see Borrow); a copy
// always owns its own.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class RasterImage {
 public:
  RasterImage() = default;
  RasterImage(int width, int height, Color32 fill = {0, 0, 0, 255}) { Resize(width, height, fill); }
  RasterImage(const RasterImage& other) { CopyFrom(other); }
  RasterImage& operator=(const RasterImage& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  // A moved vector keeps its buffer, so data_ stays valid in the new owner.
  RasterImage(RasterImage&& other) noexcept
      : width_(other.width_), height_(other.height_), data_(other.data_), pixels_(std::move(other.pixels_)) {
    other.Forget();
  }
  RasterImage& operator=(RasterImage&& other) noexcept {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    data_ = other.data_;
    pixels_ = std::move(other.pixels_);
    other.Forget();
    return *this;
  }

  // Makes the image its own pixels again, `width` x `height` filled with `fill`.
  void Resize(int width, int height, Color32 fill = {0, 0, 0, 255});
  // Draws into `pixels` from now on: `width` x `height` pixels in rows of exactly width * 4 bytes,
  // left as they are (nothing is cleared). The memory stays the caller's and must outlive its use
  // here; the image's own pixels are let go. Resize makes it own its pixels again.
  void Borrow(uint8_t* pixels, int width, int height);
  bool borrowed() const { return data_ != nullptr && data_ != pixels_.data(); }
  void Fill(Color32 c);
  // Fills rows [row0, row1) (row 0 at the top).
  void FillRows(Color32 c, int row0, int row1);
  // Fills columns [col0, col1) of rows [row0, row1).
  void FillRect(Color32 c, int row0, int row1, int col0, int col1);
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Four bytes per pixel, R G B A, rows top to bottom.
  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  // The pixels an image owns (empty while it borrows).
  std::vector<uint8_t>& bytes() { return pixels_; }
  const std::vector<uint8_t>& bytes() const { return pixels_; }

  // Pixel by row and column (row 0 at the top); out of range reads transparent black.
  Color32 At(int column, int row) const;
  void Set(int column, int row, Color32 c);
  // Pixel at a screen point (origin bottom-left).
  Color32 AtScreen(int x, int y) const { return At(x, height_ - 1 - y); }

 private:
  void CopyFrom(const RasterImage& other);
  void Forget() {
    width_ = height_ = 0;
    data_ = nullptr;
    pixels_.clear();
  }
  int width_ = 0, height_ = 0;
  uint8_t* data_ = nullptr;  // pixels_.data(), or the memory borrowed
  std::vector<uint8_t> pixels_;
};

}  // namespace engine

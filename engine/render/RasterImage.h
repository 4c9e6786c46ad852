#pragma once
// An RGBA8 picture in memory, row 0 at the top (as PNG files store it). Screen coordinates have
// their origin bottom-left, so screen pixel (x, y) is row height - 1 - y.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class RasterImage {
 public:
  RasterImage() = default;
  RasterImage(int width, int height, Color32 fill = {0, 0, 0, 255}) { Resize(width, height, fill); }

  void Resize(int width, int height, Color32 fill = {0, 0, 0, 255});
  void Fill(Color32 c);
  // Fills rows [row0, row1) (row 0 at the top).
  void FillRows(Color32 c, int row0, int row1);
  // Fills columns [col0, col1) of rows [row0, row1).
  void FillRect(Color32 c, int row0, int row1, int col0, int col1);
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Four bytes per pixel, R G B A, rows top to bottom.
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  std::vector<uint8_t>& bytes() { return pixels_; }
  const std::vector<uint8_t>& bytes() const { return pixels_; }

  // Pixel by row and column (row 0 at the top); out of range reads transparent black.
  Color32 At(int column, int row) const;
  void Set(int column, int row, Color32 c);
  // Pixel at a screen point (origin bottom-left).
  Color32 AtScreen(int x, int y) const { return At(x, height_ - 1 - y); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine

#pragma once
// A texture whose pixels code writes and reads. SetPixel(s) change the working copy at once;
// Apply hands the copy to the renderer (the picture drawn changes only then), as a GPU upload would.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

class RasterImage;

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

class Texture2D {
 public:
  static constexpr int kMaxSize = 4096;  // larger sizes are clamped (with a warning)
  Texture2D(int width, int height);      // every pixel (0, 0, 0, 0)
  static std::shared_ptr<Texture2D> Create(int width, int height) { return std::make_shared<Texture2D>(width, height); }

  std::string name;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;
  FilterMode filterMode = FilterMode::Bilinear;

  int width() const { return width_; }
  int height() const { return height_; }

  // Pixel (x, y) with (0, 0) at the bottom-left; reads outside follow the wrap mode, writes
  // outside are ignored.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
  }
  // Row by row from the bottom, width x height entries.
  std::vector<Color> GetPixels() const { return pixels_; }
  void SetPixels(const std::vector<Color>& colors);  // ignored unless width x height entries
  // Bilinear sample at texture coordinates in [0, 1] (pixel centres at (i + 0.5) / width).
  Color GetPixelBilinear(float u, float v) const;
  // Hands the working copy to the renderer.
  void Apply();
  // Hands over only rectangles of the working copy (each clipped to the texture), as one
  // hand-over, for pictures that change a little at a time.
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  void Apply(const std::vector<Rect>& rects);
  void Apply(int x, int y, int width, int height) { Apply(std::vector<Rect>{{x, y, width, height}}); }
  int applyCount() const { return applyCount_; }
  // Pixels handed over by every Apply so far.
  int64_t appliedPixelCount() const { return appliedPixels_; }

  // What the renderer draws: the pixels as of the last Apply, RGBA8, rows from the bottom.
  const std::vector<Color32>& uploaded() const { return uploaded_; }
  Color32 SampleUploaded(float u, float v) const;
  // Per uploaded texel, where its run ends in its row: the first texel to its right of another
  // kind (clear, see-through or opaque), or the row's width. Lets a renderer copy, blend or skip
  // whole runs without testing each texel's alpha.
  const std::vector<uint16_t>& uploadedRunEnds() const { return runEnds_; }
  // Whether texels [x0, x1) of row `row` of the handed-over pixels are all opaque (alpha 255);
  // false for a range that is empty or leaves the texture. Found along the runs, so the renderer
  // can tell cheaply that a picture hides what lies beneath it.
  bool OpaqueSpan(int row, int x0, int x1) const;
  // The first column in [x0, x1) of row `row` (both inside the texture) whose texel is not
  // opaque, or x1; and the first whose texel is.
  int FirstSeeThrough(int row, int x0, int x1) const;
  int FirstOpaque(int row, int x0, int x1) const;

  // PNG bytes of the working copy; empty on failure.
  std::vector<uint8_t> EncodeToPNG() const;
  // Replaces size and pixels from PNG bytes and applies; false (texture unchanged) when the bytes
  // are not a PNG picture.
  bool LoadImage(const std::vector<uint8_t>& png);
  // Copies a rectangle of a rendered screen picture (screen origin bottom-left) into the working
  // copy at (destX, destY).
  void ReadPixels(const RasterImage& screen, int x, int y, int w, int h, int destX, int destY);

 private:
  int Wrap(int v, int size) const;
  // Run ends of texels [x0, x1) of one row, and of the texels left of them whose run reached in.
  void FindRunEnds(int row, int x0, int x1);
  int width_, height_;
  std::vector<Color> pixels_;
  std::vector<Color32> uploaded_;
  std::vector<uint16_t> runEnds_;
  int applyCount_ = 0;
  int64_t appliedPixels_ = 0;
};

}  // namespace engine

#pragma once
// A texture whose pixels code writes and reads. SetPixel(s) change the working copy at once;
// Apply hands the copy to the renderer (the picture drawn changes only then), as a GPU upload would.
// The upload copy (RGBA8) and its run ends are made only when something reads them, a renderer
// drawing the texture: Apply notes what was handed over and Upload converts it. Headless, where
// nothing draws, a texture painted every frame does no upload work and holds no upload copy.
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
    BeforeWrite();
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
  // Copies rectangles of `source` (width x height entries, rows from the bottom; ignored
  // otherwise) into the working copy and hands them over, as SetPixel for each of their pixels and
  // then Apply(rects) would.
  void Apply(const std::vector<Rect>& rects, const std::vector<Color>& source);
  int applyCount() const { return applyCount_; }
  // Pixels handed over by every Apply so far.
  int64_t appliedPixelCount() const { return appliedPixels_; }

  // Makes the upload copy of what was handed over since it was last made. The renderer calls this
  // on its own thread before its workers read the texture; the readers below call it too.
  void Upload() const {
    if (uploadPending_) MakeUpload();
  }
  // Pixels converted into the upload copy so far.
  int64_t uploadedPixelCount() const { return uploadedPixels_; }

  // What the renderer draws: the pixels as of the last Apply, RGBA8, rows from the bottom.
  const std::vector<Color32>& uploaded() const {
    Upload();
    return uploaded_;
  }
  Color32 SampleUploaded(float u, float v) const;
  // Per uploaded texel, where its run ends in its row: the first texel to its right of another
  // kind (clear, see-through or opaque), or the row's width. Lets a renderer copy, blend or skip
  // whole runs without testing each texel's alpha.
  const std::vector<uint16_t>& uploadedRunEnds() const {
    Upload();
    return runEnds_;
  }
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
  // More rectangles than this handed over before an upload are kept as their bounding box.
  static constexpr size_t kMaxPendingRects = 64;
  int Wrap(int v, int size) const;
  // A rectangle clipped to the texture; false when nothing of it is left.
  bool Clip(const Rect& r, Rect& out) const;
  // A write to the working copy keeps what was handed over before it: that is uploaded first.
  void BeforeWrite() {
    if (!pending_.empty() || pendingAll_) MakeUpload();
    unappliedWrites_ = true;
  }
  void Pend(const Rect& r);
  void MakeUpload() const;
  // Run ends of texels [x0, x1) of one row, and of the texels left of them whose run reached in.
  void FindRunEnds(int row, int x0, int x1) const;
  int width_, height_;
  std::vector<Color> pixels_;
  // The upload copy and its run ends, made by Upload; until then the copy is all clear.
  mutable std::vector<Color32> uploaded_;
  mutable std::vector<uint16_t> runEnds_;
  // What was handed over and not yet converted: the whole working copy, or rectangles of it.
  mutable bool pendingAll_ = false;
  mutable std::vector<Rect> pending_;
  // Whether the upload copy is to be made or brought up to date before it is read.
  mutable bool uploadPending_ = true;
  // Whether the working copy may hold writes outside what was handed over (then pending
  // rectangles are not merged into a box that could take such writes in).
  bool unappliedWrites_ = false;
  int applyCount_ = 0;
  int64_t appliedPixels_ = 0;
  mutable int64_t uploadedPixels_ = 0;
};

}  // namespace engine

/*
 * Holds two pictures: the working copy that pixel writes change, and an RGBA8 upload copy with run
 * ends that the renderer reads. An Apply only notes what was handed over, as the whole copy or as
 * rectangles; the conversion waits until an upload reader asks or a write could overwrite pixels
 * handed over but not yet converted. SetPixel and SetPixels therefore go through BeforeWrite,
 * which settles that first. The run ends must match the upload copy's alpha, since the span
 * searches jump along them.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/PngCodec.h"
#include "engine/render/RasterImage.h"

namespace engine {

Texture2D::Texture2D(int width, int height)
    : width_(std::clamp(width, 1, kMaxSize)),
      height_(std::clamp(height, 1, kMaxSize)),
      pixels_(static_cast<size_t>(width_) * height_, Color(0, 0, 0, 0)) {
  if (width != width_ || height != height_)
    Log::Warning("Texture size " + std::to_string(width) + "x" + std::to_string(height) + " clamped to " +
                 std::to_string(width_) + "x" + std::to_string(height_));
}

int Texture2D::Wrap(int v, int size) const {
  // The remainder keeps the sign of v, so it is lifted into range: at size 4, -1 becomes 3 and 5
  // becomes 1.
  if (wrapMode == TextureWrapMode::Repeat) {
    int m = v % size;
    return m < 0 ? m + size : m;
  }
  return std::clamp(v, 0, size - 1);
}

Color Texture2D::GetPixel(int x, int y) const {
  return pixels_[static_cast<size_t>(Wrap(y, height_)) * width_ + Wrap(x, width_)];
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  if (colors.size() != pixels_.size()) return;
  // What was handed over lives only in the working copy until converted, so that must happen
  // before the copy is replaced.
  BeforeWrite();
  pixels_ = colors;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Shifted by half a texel so that centres fall on whole numbers: at width 4, u = 0.125 gives 0,
  // texel 0 alone, while u = 0 gives -0.5, an even mix of texels -1 (found by the wrap mode) and
  // 0.
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(a, b, ty);
}

namespace {
// 0 clear, 1 see-through, 2 opaque.
inline int AlphaKind(uint8_t a) { return a == 0 ? 0 : (a == 255 ? 2 : 1); }
}  // namespace

void Texture2D::FindRunEnds(int row, int x0, int x1) const {
  const Color32* t = uploaded_.data() + static_cast<size_t>(row) * width_;
  uint16_t* ends = runEnds_.data() + static_cast<size_t>(row) * width_;
  // A texel's run end depends only on the texels from it rightwards: those of [x0, x1) are found
  // anew, and to the left of x0 until one comes out as it was.
  for (int x = x1 - 1; x >= 0; --x) {
    const uint16_t end =
        x + 1 < width_ && AlphaKind(t[x].a) == AlphaKind(t[x + 1].a) ? ends[x + 1] : static_cast<uint16_t>(x + 1);
    // Each end is built from its right neighbour's, so once one left of the range is unchanged,
    // those further left are too.
    if (x < x0 && ends[x] == end) break;
    ends[x] = end;
  }
}

bool Texture2D::Clip(const Rect& r, Rect& out) const {
  // A negative width or height counts as 0. x = -2 with width 5 leaves columns 0 to 2.
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + std::max(r.width, 0), width_), y1 = std::min(r.y + std::max(r.height, 0), height_);
  if (x0 >= x1 || y0 >= y1) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void Texture2D::Apply() {
  pendingAll_ = true;
  pending_.clear();
  uploadPending_ = true;
  // Only a whole hand-over clears this; after one of rectangles, writes may still lie outside
  // them.
  unappliedWrites_ = false;
  ++applyCount_;
  appliedPixels_ += static_cast<int64_t>(pixels_.size());
}

void Texture2D::Pend(const Rect& r) {
  appliedPixels_ += static_cast<int64_t>(r.width) * r.height;
  uploadPending_ = true;
  if (pendingAll_) return;
  if (pending_.size() < kMaxPendingRects) {
    pending_.push_back(r);
    return;
  }
  if (unappliedWrites_) {
    // A box round the rectangles could take in pixels written but not handed over.
    MakeUpload();
    pending_.push_back(r);
    // MakeUpload has just cleared the flag; left so, Upload would pass over this rectangle.
    uploadPending_ = true;
    return;
  }
  // Outside the rectangles the working copy holds what was handed over, so the box converts
  // nothing that was not.
  int x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  for (const Rect& p : pending_) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.width), y1 = std::max(y1, p.y + p.height);
  }
  pending_.assign(1, Rect{x0, y0, x1 - x0, y1 - y0});
}

void Texture2D::Apply(const std::vector<Rect>& rects) {
  ++applyCount_;
  Rect c;
  for (const Rect& r : rects)
    if (Clip(r, c)) Pend(c);
}

void Texture2D::Apply(const std::vector<Rect>& rects, const std::vector<Color>& source) {
  if (source.size() != pixels_.size()) return;
  // What these rectangles held before is handed over anew, so nothing needs uploading first.
  ++applyCount_;
  Rect c;
  for (const Rect& r : rects) {
    if (!Clip(r, c)) continue;
    for (int row = c.y; row < c.y + c.height; ++row) {
      const size_t first = static_cast<size_t>(row) * width_ + c.x;
      std::copy(source.begin() + static_cast<std::ptrdiff_t>(first),
                source.begin() + static_cast<std::ptrdiff_t>(first + c.width),
                pixels_.begin() + static_cast<std::ptrdiff_t>(first));
    }
    Pend(c);
  }
}

void Texture2D::MakeUpload() const {
  uploadPending_ = false;
  const size_t n = pixels_.size();
  const bool first = uploaded_.size() != n;
  if (first) {
    // Until its first upload the copy is all clear: one run per row.
    uploaded_.assign(n, Color32{0, 0, 0, 0});
    runEnds_.resize(n);
    // Updating a rectangle reads the run end at its right and compares those at its left, so valid
    // ends must be there first. A whole hand-over finds them all below.
    if (!pendingAll_)
      for (int row = 0; row < height_; ++row) FindRunEnds(row, 0, width_);
  }
  if (pendingAll_) {
    for (size_t i = 0; i < n; ++i) uploaded_[i] = pixels_[i].ToColor32();
    for (int row = 0; row < height_; ++row) FindRunEnds(row, 0, width_);
    uploadedPixels_ += static_cast<int64_t>(n);
  } else {
    for (const Rect& r : pending_) {
      for (int row = r.y; row < r.y + r.height; ++row) {
        const size_t start = static_cast<size_t>(row) * width_;
        for (int col = r.x; col < r.x + r.width; ++col) uploaded_[start + col] = pixels_[start + col].ToColor32();
        FindRunEnds(row, r.x, r.x + r.width);
      }
      uploadedPixels_ += static_cast<int64_t>(r.width) * r.height;
    }
  }
  pendingAll_ = false;
  pending_.clear();
}

bool Texture2D::OpaqueSpan(int row, int x0, int x1) const {
  if (row < 0 || row >= height_ || x0 < 0 || x1 > width_ || x0 >= x1) return false;
  return FirstSeeThrough(row, x0, x1) == x1;
}

int Texture2D::FirstSeeThrough(int row, int x0, int x1) const {
  Upload();
  const size_t first = static_cast<size_t>(row) * width_;
  while (x0 < x1 && uploaded_[first + x0].a == 255) x0 = runEnds_[first + x0];
  // A run may go on past x1: with an opaque run of columns 2 to 9 and x1 = 6, the search jumps to
  // 10, which is brought back to 6.
  return std::min(x0, x1);
}

int Texture2D::FirstOpaque(int row, int x0, int x1) const {
  Upload();
  const size_t first = static_cast<size_t>(row) * width_;
  while (x0 < x1 && uploaded_[first + x0].a != 255) x0 = runEnds_[first + x0];
  return std::min(x0, x1);
}

Color32 Texture2D::SampleUploaded(float u, float v) const {
  Upload();
  // Takes the nearest texel, whatever filterMode says: at width 4, u = 0.3 gives 1. u = 1 gives 4,
  // which becomes 3 when clamped and 0 when repeated.
  int x = Wrap(static_cast<int>(std::floor(u * width_)), width_);
  int y = Wrap(static_cast<int>(std::floor(v * height_)), height_);
  return uploaded_[static_cast<size_t>(y) * width_ + x];
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  RasterImage img(width_, height_);
  // Row 0 is the bottom here but the top in the picture, so rows are turned over; LoadImage turns
  // them back.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      img.Set(x, height_ - 1 - y, pixels_[static_cast<size_t>(y) * width_ + x].ToColor32());
  auto bytes = PngCodec::Encode(img);
  return bytes ? *bytes : std::vector<uint8_t>{};
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& png) {
  auto img = PngCodec::Decode(png);
  if (!img) return false;
  if (img->width() > kMaxSize || img->height() > kMaxSize) {
    Log::Error("Picture too large for a texture: " + std::to_string(img->width()) + "x" +
               std::to_string(img->height()));
    return false;
  }
  width_ = img->width();
  height_ = img->height();
  pixels_.assign(static_cast<size_t>(width_) * height_, Color());
  uploaded_.clear();  // made anew at the size
  runEnds_.clear();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      pixels_[static_cast<size_t>(y) * width_ + x] = img->At(x, height_ - 1 - y).ToColor();
  // This also drops waiting rectangles, which were clipped to the old size and could reach outside
  // the new one.
  Apply();
  return true;
}

void Texture2D::ReadPixels(const RasterImage& screen, int x, int y, int w, int h, int destX, int destY) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int sx = x + i, sy = y + j;
      // Leaves the destination pixel as it was; SetPixel skips those outside the texture. Nothing
      // is handed over until an Apply.
      if (sx < 0 || sy < 0 || sx >= screen.width() || sy >= screen.height()) continue;
      SetPixel(destX + i, destY + j, screen.AtScreen(sx, sy).ToColor());
    }
}

}  // namespace engine

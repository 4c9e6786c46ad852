#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/render/PanelStyle.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

#ifdef __SSE2__
inline void Blend4(uint8_t* d, __m128 c);
#endif

inline void Blend(uint8_t* d, float r, float g, float b, float a) {
  if (a <= 0.0f) return;
#ifdef __SSE2__
  // The same operations four lanes at a time (below), for every colour but NaN.
  const __m128 c = _mm_setr_ps(r, g, b, a);
  if (_mm_movemask_ps(_mm_cmpunord_ps(c, c)) == 0) {
    Blend4(d, c);
    return;
  }
#endif
  if (a >= 1.0f) {
    d[0] = static_cast<uint8_t>(std::clamp(r, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[1] = static_cast<uint8_t>(std::clamp(g, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[2] = static_cast<uint8_t>(std::clamp(b, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[3] = 255;
    return;
  }
  float ia = 1.0f - a;
  auto mix = [&](uint8_t dst, float src) {
    float v = std::clamp(src, 0.0f, 1.0f) * 255.0f * a + dst * ia;
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
  };
  d[0] = mix(d[0], r);
  d[1] = mix(d[1], g);
  d[2] = mix(d[2], b);
  d[3] = static_cast<uint8_t>(std::clamp(a * 255.0f + d[3] * ia + 0.5f, 0.0f, 255.0f));
}

// floor(a / b) for a >= 0 and b > 0, given inv = 1.0 / b: a floating-point estimate, mended to
// the exact quotient (an integer division per row and edge costs more than the row's pixels).
inline int64_t QuotientDown(int64_t a, int64_t b, double inv) {
  int64_t q = static_cast<int64_t>(static_cast<double>(a) * inv);
  while (q > 0 && q * b > a) --q;
  while ((q + 1) * b <= a) ++q;
  return q;
}

// `count` pixels of one colour from `d` on, four at a time; the last four overlap the ones
// before them rather than ending pixel by pixel.
inline void FillSpan(uint8_t* d, const uint8_t* rgba, int count) {
  if (count <= 0) return;
  if (count < 4) {
    for (int i = 0; i < count; ++i, d += 4) std::memcpy(d, rgba, 4);
    return;
  }
  uint8_t four[16];
  for (int i = 0; i < 16; i += 4) std::memcpy(four + i, rgba, 4);
  uint8_t* const last = d + static_cast<size_t>(count - 4) * 4;
  for (; d < last; d += 16) std::memcpy(d, four, 16);
  std::memcpy(last, four, 16);
}

// A coordinate stepped along the rows of a triangle as the pixel loop steps it (the row's start,
// then one float add of `step` per pixel) is outside [lo, hi] on a run at the start of a row and
// a run at its end. Runs finds both for pixels 0..n-1 of a row from the straight line, where the
// line is sure to give the same answer as the adds (they drift from it by less than `drift_`),
// and returns false when unsure.
class SteppedRuns {
 public:
  // `bound`: no value of the row (or the step) is larger in size; `longest`: the widest row.
  SteppedRuns(float step, float lo, float hi, float bound, int longest)
      : d_(step),
        lo_(lo),
        hi_(hi),
        inv_(step != 0 ? 1.0 / step : 0.0),
        drift_((static_cast<double>(bound) + std::fabs(static_cast<double>(step))) * longest * 0x1p-23 + 1e-9),
        first_(step > 0 ? lo : hi),
        second_(step > 0 ? hi : lo),
        usable_(std::isfinite(step) && std::isfinite(bound) && std::isfinite(inv_)) {}

  bool Runs(float start, int n, int& head, int& tail) const {
    head = tail = 0;
    if (n <= 0) return true;
    if (!usable_ || !std::isfinite(start)) return false;
    if (d_ == 0) {  // the same value all along
      if (start < lo_ || start > hi_) head = n;
      return true;
    }
    const double s0 = start;
    // First pixel at or past each threshold's crossing, and a check that the line is clearly on
    // each side at the pixels next to it.
    auto crossing = [&](double t) {
      double f = (t - s0) * inv_;
      if (f <= 0) return 0;
      if (f >= n) return n;
      int k = static_cast<int>(f);
      return k < f ? k + 1 : k;
    };
    auto clear = [&](int k, double t) {
      return (k <= 0 || std::fabs(s0 + d_ * (k - 1) - t) > drift_) && (k >= n || std::fabs(s0 + d_ * k - t) > drift_);
    };
    // Rising: below lo for pixels [0, a), above hi from b on. Falling: above hi for [0, a),
    // below lo from b on. A value exactly on a threshold is inside, so a crossing that lands on
    // a pixel is left unsure (the check above fails there).
    const double first = d_ > 0 ? lo_ : hi_, second = d_ > 0 ? hi_ : lo_;
    const int a = crossing(first), b = crossing(second);
    if (!clear(a, first) || !clear(b, second)) return false;
    head = a;
    tail = n - b;
    return true;
  }

  // The runs of this coordinate and another along the same row (a rimmed quad's u and v): head
  // and tail are where either is outside (the longer head, then the longer tail of the pixels
  // left). Both found at once, a lane each and without branches, as the answer changes from row
  // to row; the same answer as Runs gives for each.
  bool RunsWith(const SteppedRuns& o, float start, float otherStart, int n, int& head, int& tail) const {
#ifdef __SSE2__
    if (n > 0 && usable_ && o.usable_ && d_ != 0 && o.d_ != 0 && std::isfinite(start) && std::isfinite(otherStart)) {
      const __m128d s0 = _mm_setr_pd(start, otherStart), d = _mm_setr_pd(d_, o.d_), inv = _mm_setr_pd(inv_, o.inv_);
      const __m128d drift = _mm_setr_pd(drift_, o.drift_), zero = _mm_setzero_pd(), one = _mm_set1_pd(1.0);
      const __m128d count = _mm_set1_pd(n), magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
      auto crossing = [&](__m128d t) {
        const __m128d f = _mm_min_pd(_mm_max_pd(_mm_mul_pd(_mm_sub_pd(t, s0), inv), zero), count);
        const __m128d k = _mm_cvtepi32_pd(_mm_cvttpd_epi32(f));
        return _mm_add_pd(k, _mm_and_pd(_mm_cmplt_pd(k, f), one));
      };
      auto far = [&](__m128d k, __m128d t) {
        return _mm_cmpgt_pd(_mm_and_pd(_mm_sub_pd(_mm_add_pd(s0, _mm_mul_pd(d, k)), t), magnitude), drift);
      };
      auto clear = [&](__m128d k, __m128d t) {
        const __m128d before = _mm_or_pd(_mm_cmple_pd(k, zero), far(_mm_sub_pd(k, one), t));
        return _mm_and_pd(before, _mm_or_pd(_mm_cmpge_pd(k, count), far(k, t)));
      };
      const __m128d first = _mm_setr_pd(first_, o.first_), second = _mm_setr_pd(second_, o.second_);
      const __m128d a = crossing(first), b = crossing(second);
      if (_mm_movemask_pd(_mm_and_pd(clear(a, first), clear(b, second))) != 3) return false;
      // Lanes hold whole numbers up to n.
      const __m128i ai = _mm_cvttpd_epi32(a), bi = _mm_cvttpd_epi32(b);
      const int a0 = _mm_cvtsi128_si32(ai), a1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(ai, 1));
      const int b0 = _mm_cvtsi128_si32(bi), b1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(bi, 1));
      head = std::min(n, std::max(a0, a1));
      tail = std::min(n - head, n - std::min(b0, b1));
      return true;
    }
#endif
    int uHead, uTail, vHead, vTail;
    if (!Runs(start, n, uHead, uTail) || !o.Runs(otherStart, n, vHead, vTail)) return false;
    head = std::min(n, std::max(uHead, vHead));
    tail = std::min(n - head, std::max(uTail, vTail));
    return true;
  }

 private:
  double d_, lo_, hi_, inv_, drift_, first_, second_;
  bool usable_;
};

// static_cast<int>(std::floor(f)), the same for every float (out of range: INT_MIN, as the
// conversion gives it), without the library call.
inline int FloorToInt(float f) {
  int i = static_cast<int>(f);
  if (f < static_cast<float>(i) && i != std::numeric_limits<int>::min()) --i;
  return i;
}

// k / 255 for every byte k, as Color32::ToColor gives it.
const std::array<float, 256> kUnit = [] {
  std::array<float, 256> t{};
  for (int k = 0; k < 256; ++k) t[k] = k / 255.0f;
  return t;
}();

inline uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint32_t Fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// Text split into runs of one colour by <color=#RRGGBB[AA]>...</color> (and <color=name>);
// other tags of the rich-text form (<b>, <i>, <size=..>) are dropped.
struct Run {
  std::string text;
  Color color;
};
std::vector<Run> ParseRuns(const std::string& line, const Color& base) {
  std::vector<Run> runs;
  std::vector<Color> stack{base};
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) runs.push_back({cur, stack.back()});
    cur.clear();
  };
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '<') {
      size_t close = line.find('>', i);
      if (close != std::string::npos) {
        std::string tag = line.substr(i + 1, close - i - 1);
        bool known = false;
        if (tag.rfind("color=", 0) == 0) {
          std::string v = tag.substr(6);
          if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
          std::optional<Color> c;
          if (!v.empty() && v[0] == '#')
            c = Color::FromHex(v);
          else if (v == "red")
            c = Color::Red();
          else if (v == "green")
            c = Color::Green();
          else if (v == "blue")
            c = Color::Blue();
          else if (v == "white")
            c = Color::White();
          else if (v == "black")
            c = Color::Black();
          else if (v == "yellow")
            c = Color::Yellow();
          if (c) {
            flush();
            Color cc = *c;
            cc.a *= base.a;
            stack.push_back(cc);
            known = true;
          }
        } else if (tag == "/color") {
          flush();
          if (stack.size() > 1) stack.pop_back();
          known = true;
        } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.rfind("size=", 0) == 0 ||
                   tag == "/size") {
          known = true;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    cur += line[i++];
  }
  flush();
  return runs;
}

std::string StripTags(const std::string& line) {
  std::string out;
  for (auto& r : ParseRuns(line, Color::White())) out += r.text;
  return out;
}

}  // namespace

Color32 SoftwareRenderer::SpriteColor(const std::string& name) {
  uint32_t h = Fnv1a(name);
  // Hue from the hash; saturation and value kept in a band that reads well with a white or black label.
  float hue = (h % 360) / 60.0f;
  float s = 0.45f + ((h >> 9) % 40) / 100.0f;
  float v = 0.60f + ((h >> 17) % 35) / 100.0f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = c;
      g = x;
      break;
    case 1:
      r = x;
      g = c;
      break;
    case 2:
      g = c;
      b = x;
      break;
    case 3:
      g = x;
      b = c;
      break;
    case 4:
      r = x;
      b = c;
      break;
    default:
      r = c;
      b = x;
      break;
  }
  return Color(r + m, g + m, b + m, 1).ToColor32();
}

SoftwareRenderer::Clip SoftwareRenderer::ClipOf(const DrawItem& item, const RasterImage& target,
                                                const Clip& band) const {
  Clip c{std::max(0, band.x0), std::max(0, band.y0), std::min(target.width(), band.x1),
         std::min(target.height(), band.y1)};
  if (item.clipMin.x <= item.clipMax.x && item.clipMin.y <= item.clipMax.y) {
    c.x0 = std::max(c.x0, static_cast<int>(std::ceil(item.clipMin.x - 0.5f)));
    c.y0 = std::max(c.y0, static_cast<int>(std::ceil(item.clipMin.y - 0.5f)));
    c.x1 = std::min(c.x1, static_cast<int>(std::ceil(item.clipMax.x - 0.5f)));
    c.y1 = std::min(c.y1, static_cast<int>(std::ceil(item.clipMax.y - 0.5f)));
  }
  return c;
}

void SoftwareRenderer::Render(const DrawList& list, RasterImage& target, Color32 clear) {
  fonts_.Trim();
  const auto& items = list.items();
  // Textures make their upload copies here, before the workers read them.
  for (const DrawItem& it : items)
    if (it.texture) static_cast<const Texture2D*>(it.texture)->Upload();
  auto& order = order_;
  order.clear();
  order.reserve(items.size());
  for (auto& it : items) order.push_back(&it);
  std::stable_sort(order.begin(), order.end(), [](const DrawItem* a, const DrawItem* b) {
    if (a->layer != b->layer) return a->layer < b->layer;
    return a->order < b->order;
  });
  // A first item that covers the picture in one opaque colour (a camera's clear) is the fill.
  size_t first = 0;
  if (!order.empty())
    if (auto cover = CoverColor(*order[0], target)) {
      clear = *cover;
      first = 1;
    }
  const int H = target.height();
  const int n = H < 256 ? 1 : std::clamp(threads, 1, 16);
  // Strips of rows, several per thread, that the threads take one after another; every item is
  // clipped to each strip it reaches, so the result is the same picture as one pass.
  constexpr int kStripRows = 32;
  const int strips = n == 1 ? 1 : (H + kStripRows - 1) / kStripRows;
  const int rows = n == 1 ? std::max(H, 1) : kStripRows;
  if (static_cast<int>(strips_.size()) < strips) strips_.resize(strips);
  for (int s = 0; s < strips; ++s) strips_[s].clear();
  // Texts are laid out once here (the font cache is shared), then blitted strip by strip.
  placed_.clear();
  placedFirst_.assign(order.size() + 1, 0);
  const int W = target.width();
  columns_.assign(order.size(), {0, W});
  coverOf_.assign(order.size(), -1);
  narrowing_.assign(order.size(), Narrowing::Never);
  covers_.clear();
  for (size_t i = first; i < order.size(); ++i) {
    const DrawItem& item = *order[i];
    placedFirst_[i] = placed_.size();
    float lo, hi;
    if (item.kind == DrawItem::Kind::Text) {
      if (!LayOutText(item)) continue;
      lo = std::numeric_limits<float>::max();
      hi = std::numeric_limits<float>::lowest();
      int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
      for (size_t r = placedFirst_[i]; r < placed_.size(); ++r) {
        int x0, y0, x1, y1;
        placed_[r].Bounds(x0, y0, x1, y1);
        lo = std::min(lo, static_cast<float>(y0));
        hi = std::max(hi, static_cast<float>(y1));
        left = std::min(left, x0);
        right = std::max(right, x1);
      }
      if (left < right) columns_[i] = {std::clamp(left, 0, W), std::clamp(right, 0, W)};
    } else {
      if (item.vertices.empty() || item.indices.size() < 3) continue;
      lo = hi = item.vertices[0].position.y;
      float left = item.vertices[0].position.x, right = left;
      for (auto& v : item.vertices) {
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
      }
      // Every drawing path writes only pixels whose centres lie within the corners' bounds; a
      // pixel of margin on each side stands for their rounding.
      if (std::all_of(item.vertices.begin(), item.vertices.end(),
                      [](const DrawVertex& v) { return std::isfinite(v.position.x); }))
        columns_[i] = {static_cast<int>(std::clamp(std::floor(left) - 1, 0.0f, static_cast<float>(W))),
                       static_cast<int>(std::clamp(std::floor(right) + 2, 0.0f, static_cast<float>(W)))};
      if (auto cover = CoverOf(item, target)) {
        coverOf_[i] = static_cast<int32_t>(covers_.size());
        covers_.push_back(*cover);
      }
      narrowing_[i] = NarrowingOf(item);
    }
    // The strips of rows [lo - 2, hi + 2], with a margin for the rows a drawing path rounds to.
    int s0 = 0, s1 = strips - 1;
    if (std::isfinite(lo) && std::isfinite(hi)) {
      s0 = static_cast<int>(std::floor(std::clamp((lo - 2) / rows, 0.0f, static_cast<float>(strips - 1))));
      s1 = static_cast<int>(std::floor(std::clamp((hi + 2) / rows, 0.0f, static_cast<float>(strips - 1))));
    }
    for (int s = s0; s <= s1; ++s) strips_[s].push_back(static_cast<uint32_t>(i));
  }
  placedFirst_[order.size()] = placed_.size();
  ++frame_;
  if (texelRuns_.size() != static_cast<size_t>(strips)) texelRuns_.assign(strips, {});
  if (static_cast<int>(visibility_.size()) < strips) visibility_.resize(strips);
  for (auto& v : visibility_) v.hidden = v.uncleared = 0;
  auto strip = [&](int s) {
    Clip b{0, s * rows, target.width(), std::min(H, (s + 1) * rows)};
    if (b.y0 >= b.y1) return;
    TexelRunCache* cache = keepTexelRuns ? &texelRuns_[s] : nullptr;
    for (const DrawJob& job : VisibleItems(s, b, target, clear)) {
      const DrawItem* item = order[job.item];
      const Clip columns{job.x0, b.y0, job.x1, b.y1};
      if (item->kind == DrawItem::Kind::Text)
        DrawText(*item, job.item, target, columns);
      else
        DrawTriangles(*item, target, columns, cache);
    }
    // Runs this picture did not use belong to a view that has gone.
    if (cache) std::erase_if(*cache, [this](const TexelRunSet& r) { return r.frame != frame_; });
  };
  workers_.Run(strips, n, strip);
}

std::optional<Color32> SoftwareRenderer::CoverColor(const DrawItem& item, const RasterImage& target) const {
  // What the one-colour rectangle path would write over every pixel, or nothing.
  if (item.kind != DrawItem::Kind::Triangles || !item.sprite.empty() || item.panel || !item.look.identity())
    return std::nullopt;
  const auto rect = OneColorRect(item);
  if (!rect || item.vertices[0].color.a < 1.0f) return std::nullopt;
  Clip clip = ClipOf(item, target, {0, 0, target.width(), target.height()});
  const float lx = rect->lx, hx = rect->hx, ly = rect->ly, hy = rect->hy;
  if (clip.x0 > 0 || clip.y0 > 0 || clip.x1 < target.width() || clip.y1 < target.height() ||
      static_cast<int>(std::ceil(lx - 0.5f)) > 0 || static_cast<int>(std::ceil(ly - 0.5f)) > 0 ||
      static_cast<int>(std::ceil(hx - 0.5f)) < target.width() ||
      static_cast<int>(std::ceil(hy - 0.5f)) < target.height())
    return std::nullopt;
  const Color& c = item.vertices[0].color;
  return Color32{Byte(c.r), Byte(c.g), Byte(c.b), 255};
}

std::optional<SoftwareRenderer::Cover> SoftwareRenderer::CoverOf(const DrawItem& item,
                                                                 const RasterImage& target) const {
  // Two drawing paths write a whole rectangle opaquely, whatever lies beneath: a one-colour
  // rectangle of alpha 1 and a picture drawn as an aligned quad with a tint of alpha 1, where
  // its texels are opaque. Anything else (panels, turned quads, looks on a picture, triangles,
  // texts) is not taken for a cover.
  const auto& vs = item.vertices;
  if (item.kind != DrawItem::Kind::Triangles || vs.size() != 4 || item.indices.size() != 6 || item.panel ||
      !(vs[0].color == vs[1].color && vs[1].color == vs[2].color && vs[2].color == vs[3].color))
    return std::nullopt;
  constexpr float kFar = 1.0e6f;  // corners and texture coordinates beyond this are not judged
  for (const auto& v : vs)
    if (!(std::fabs(v.position.x) < kFar && std::fabs(v.position.y) < kFar && std::fabs(v.uv.x) < kFar &&
          std::fabs(v.uv.y) < kFar))
      return std::nullopt;
  const Clip clip = ClipOf(item, target, {0, 0, target.width(), target.height()});
  // Pixels whose centres lie inside [lx, hx) x [ly, hy), as both paths round them.
  auto pixels = [&](float lx, float ly, float hx, float hy) {
    return Clip{std::max(clip.x0, static_cast<int>(std::ceil(lx - 0.5f))),
                std::max(clip.y0, static_cast<int>(std::ceil(ly - 0.5f))),
                std::min(clip.x1, static_cast<int>(std::ceil(hx - 0.5f))),
                std::min(clip.y1, static_cast<int>(std::ceil(hy - 0.5f)))};
  };
  Cover cover;
  const Texture2D* tex = static_cast<const Texture2D*>(item.texture);
  if (!tex) {
    // A sprite's stand-in colour and its rim are opaque, so only the vertex colour and the look
    // decide the alpha.
    const auto rect = OneColorRect(item);
    if (!rect || !(item.look.Apply(vs[0].color).a >= 1.0f)) return std::nullopt;
    cover.box = pixels(rect->lx, rect->ly, rect->hx, rect->hy);
  } else {
    const auto b = AlignedQuad(item);
    const int tw = tex->width(), th = tex->height();
    if (!b || !item.look.identity() || !(vs[0].color.a >= 1.0f) ||
        tex->uploaded().size() != static_cast<size_t>(tw) * th)
      return std::nullopt;
    cover.box = pixels(b->lx, b->ly, b->hx, b->hy);
    if (cover.box.x0 >= cover.box.x1) return std::nullopt;
    // The texel columns the quad's rows step through, found as the quad path steps them.
    const float du = (b->uvHi.x - b->uvLo.x) / (b->hx - b->lx), dv = (b->uvHi.y - b->uvLo.y) / (b->hy - b->ly);
    if (!(std::fabs(static_cast<double>(du) * tw) < 0x1p20 && std::fabs(static_cast<double>(dv) * th) < 0x1p20))
      return std::nullopt;
    const int64_t step = static_cast<int64_t>(std::llround(du * tw * 65536.0));
    const int64_t u0 =
        static_cast<int64_t>(std::llround((b->uvLo.x + (cover.box.x0 + 0.5f - b->lx) * du) * tw * 65536.0));
    const int64_t u1 = u0 + step * (cover.box.x1 - 1 - cover.box.x0);
    auto column = [tw](int64_t u) { return static_cast<int>(std::clamp<int64_t>(u >> 16, 0, tw - 1)); };
    cover.tex = tex;
    cover.u0 = u0;
    cover.step = step;
    cover.txLo = std::min(column(u0), column(u1));
    cover.txHi = std::max(column(u0), column(u1));
    cover.vLo = b->uvLo.y;
    cover.ly = b->ly;
    cover.dv = dv;
  }
  if (cover.box.x0 >= cover.box.x1 || cover.box.y0 >= cover.box.y1) return std::nullopt;
  return cover;
}

namespace {
// Adds columns [x0, x1) to sorted, disjoint ranges, joining those it overlaps or touches.
void AddColumns(std::vector<std::array<int, 2>>& ranges, int x0, int x1) {
  std::array<int, 2> joined{x0, x1};
  auto it = ranges.begin();
  while (it != ranges.end() && (*it)[1] < x0) ++it;
  auto first = it;
  for (; it != ranges.end() && (*it)[0] <= x1; ++it) {
    joined[0] = std::min(joined[0], (*it)[0]);
    joined[1] = std::max(joined[1], (*it)[1]);
  }
  ranges.insert(ranges.erase(first, it), joined);
}
}  // namespace

void SoftwareRenderer::CoveredColumns(const Cover& cover, const Clip& band, std::vector<std::array<int, 2>>& out,
                                      StripVisibility& vis) {
  if (!cover.tex) {
    AddColumns(out, cover.box.x0, cover.box.x1);
    return;
  }
  // The texel rows the band's pixel rows show, as the quad path finds them, each opaque over the
  // texel columns shown: the whole box.
  const Texture2D& tex = *cover.tex;
  const int th = tex.height(), tw = tex.width();
  auto texelRow = [&](int y) {
    const float v = cover.vLo + (y + 0.5f - cover.ly) * cover.dv;
    return std::clamp(FloorToInt(v * th), 0, th - 1);
  };
  bool whole = true;
  for (int y = band.y0, last = -1; y < band.y1 && whole; ++y) {
    const int ty = texelRow(y);
    if (ty != last) whole = tex.FirstSeeThrough(ty, cover.txLo, cover.txHi + 1) == cover.txHi + 1;
    last = ty;
  }
  if (whole) {
    AddColumns(out, cover.box.x0, cover.box.x1);
    return;
  }
  // A wide picture with see-through texels in some rows (a rim, rounded corners) still covers
  // the columns that show texels opaque in every row.
  constexpr int kNarrowedWidth = 256;
  if (cover.box.x1 - cover.box.x0 < kNarrowedWidth) return;
  vis.texels.assign(1, {cover.txLo, cover.txHi + 1});
  for (int y = band.y0, last = -1; y < band.y1 && !vis.texels.empty(); ++y) {
    const int ty = texelRow(y);
    if (ty == last) continue;
    last = ty;
    vis.narrowed.clear();
    for (const auto& r : vis.texels)
      for (int x = tex.FirstOpaque(ty, r[0], r[1]); x < r[1];) {
        const int see = tex.FirstSeeThrough(ty, x, r[1]);
        vis.narrowed.push_back({x, see});
        x = tex.FirstOpaque(ty, see, r[1]);
      }
    std::swap(vis.texels, vis.narrowed);
  }
  // Pixel k of the box shows texel column T(k), which only grows (or only shrinks, mirrored)
  // with k: the pixels showing columns [a, b) are a range, found by halving.
  const int n = cover.box.x1 - cover.box.x0;
  auto column = [&](int k) {
    return static_cast<int>(std::clamp<int64_t>((cover.u0 + cover.step * k) >> 16, 0, tw - 1));
  };
  auto firstPixel = [&](auto&& reached) {
    int lo = 0, hi = n;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (reached(column(mid)))
        hi = mid;
      else
        lo = mid + 1;
    }
    return lo;
  };
  for (const auto& r : vis.texels) {
    const int a = r[0], b = r[1];
    const int k0 =
        cover.step >= 0 ? firstPixel([&](int t) { return t >= a; }) : firstPixel([&](int t) { return t < b; });
    const int k1 =
        cover.step >= 0 ? firstPixel([&](int t) { return t >= b; }) : firstPixel([&](int t) { return t < a; });
    if (k0 < k1) AddColumns(out, cover.box.x0 + k0, cover.box.x0 + k1);
  }
}

const std::vector<SoftwareRenderer::DrawJob>& SoftwareRenderer::VisibleItems(int s, const Clip& band,
                                                                             RasterImage& target, Color32 clear) {
  const int H = target.height(), W = target.width();
  StripVisibility& vis = visibility_[s];
  vis.kept.clear();
  if (!skipHidden) {
    target.FillRows(clear, H - band.y1, H - band.y0);
    for (uint32_t i : strips_[s]) vis.kept.push_back({i, band.x0, band.x1});
    return vis.kept;
  }
  vis.covered.clear();
  vis.partial.clear();
  // From the top down: an item whose columns lie inside those that covers above it write over
  // every row of the strip is hidden there; one they cover in part is drawn only in the columns
  // they leave, where that gives the same pixels.
  constexpr size_t kMostJobs = 4;
  const auto& items = strips_[s];
  for (size_t k = items.size(); k-- > 0;) {
    const uint32_t i = items[k];
    const auto& cols = columns_[i];
    if (std::any_of(vis.covered.begin(), vis.covered.end(),
                    [&](const auto& c) { return c[0] <= cols[0] && cols[1] <= c[1]; })) {
      ++vis.hidden;
      continue;
    }
    const size_t jobs = vis.kept.size();
    if (narrowing_[i] == Narrowing::Any && std::any_of(vis.covered.begin(), vis.covered.end(), [&](const auto& c) {
          return c[0] < cols[1] && cols[0] < c[1];
        })) {
      // The columns left between the covers, from the left.
      vis.gaps.clear();
      auto gap = [&](int x0, int x1) { vis.gaps.push_back({i, x0, x1}); };
      int x = cols[0];
      for (const auto& c : vis.covered) {
        if (c[0] >= cols[1]) break;
        if (c[0] > x) gap(x, c[0]);
        x = std::max(x, c[1]);
      }
      if (x < cols[1]) gap(x, cols[1]);
      // Pushed right to left, as the whole list is reversed below.
      if (vis.gaps.size() <= kMostJobs) vis.kept.insert(vis.kept.end(), vis.gaps.rbegin(), vis.gaps.rend());
    }
    if (vis.kept.size() == jobs) vis.kept.push_back({i, band.x0, band.x1});
    if (coverOf_[i] < 0) continue;
    const Cover& cover = covers_[coverOf_[i]];
    const Clip rows{0, std::max(cover.box.y0, band.y0), W, std::min(cover.box.y1, band.y1)};
    if (rows.y0 == band.y0 && rows.y1 == band.y1) {
      CoveredColumns(cover, band, vis.covered, vis);
    } else if (rows.y0 < rows.y1) {
      // Over some of the strip's rows it hides nothing (items are judged by all the strip's
      // rows), but the clear can leave those rows' columns out.
      vis.part.clear();
      CoveredColumns(cover, rows, vis.part, vis);
      for (const auto& c : vis.part) vis.partial.push_back({rows.y0, rows.y1, c[0], c[1]});
    }
  }
  std::reverse(vis.kept.begin(), vis.kept.end());
  // The clear, but for the columns a kept item writes over anyway: in runs of rows that the
  // same covers reach.
  if (vis.covered.empty() && vis.partial.empty()) {
    target.FillRows(clear, H - band.y1, H - band.y0);
    return vis.kept;
  }
  vis.bounds.assign({band.y0, band.y1});
  for (const auto& p : vis.partial) vis.bounds.insert(vis.bounds.end(), {p[0], p[1]});
  std::sort(vis.bounds.begin(), vis.bounds.end());
  vis.bounds.erase(std::unique(vis.bounds.begin(), vis.bounds.end()), vis.bounds.end());
  for (size_t k = 0; k + 1 < vis.bounds.size(); ++k) {
    const int y0 = vis.bounds[k], y1 = vis.bounds[k + 1];
    vis.part = vis.covered;
    for (const auto& p : vis.partial)
      if (p[0] <= y0 && p[1] >= y1) AddColumns(vis.part, p[2], p[3]);
    int x = 0;
    for (const auto& c : vis.part) {
      target.FillRect(clear, H - y1, H - y0, x, c[0]);
      vis.uncleared += static_cast<int64_t>(c[1] - c[0]) * (y1 - y0);
      x = c[1];
    }
    target.FillRect(clear, H - y1, H - y0, x, W);
  }
  return vis.kept;
}

SoftwareRenderer::Narrowing SoftwareRenderer::NarrowingOf(const DrawItem& item) const {
  // As DrawTriangles picks its path: every path finds each pixel's colour from that pixel alone,
  // but a sprite stand-in's rim on a turned quad (stepped from the row's first pixel). Pictures
  // as aligned quads (which walk their texels' runs and take a row alike from the row below),
  // panels and texts (which work through every row's outline or mask whatever the columns) cost
  // no less in parts, so they are drawn whole.
  const auto& vs = item.vertices;
  const bool oneColor = vs.size() == 4 && item.indices.size() == 6 && vs[0].color == vs[1].color &&
                        vs[1].color == vs[2].color && vs[2].color == vs[3].color;
  const std::optional<QuadBox> box = oneColor ? AlignedQuad(item) : std::nullopt;
  if (box && (item.texture ? item.look.identity() : item.panel)) return Narrowing::Never;
  if (!item.sprite.empty() && !item.texture && vs.size() == 4 && !OneColorRect(item)) return Narrowing::Never;
  return Narrowing::Any;
}

int64_t SoftwareRenderer::hiddenItemCount() const {
  int64_t n = 0;
  for (const auto& v : visibility_) n += v.hidden;
  return n;
}

int64_t SoftwareRenderer::unclearedPixelCount() const {
  int64_t n = 0;
  for (const auto& v : visibility_) n += v.uncleared;
  return n;
}

namespace {

#ifdef __SSE2__
// A colour as four float lanes (r, g, b, a). Blend4 and BlendRun4 do Blend's float operations
// lane by lane in the same order, so they write the same bytes; they need colours without NaN
// (the lanes clamp through min and max, which treat NaN unlike std::clamp).
inline __m128 Lanes(const Color& c) { return _mm_setr_ps(c.r, c.g, c.b, c.a); }

// The four bytes at `d` as integer lanes, and back.
inline __m128i PixelInts(const uint8_t* d) {
  int32_t bytes;
  std::memcpy(&bytes, d, 4);
  const __m128i zero = _mm_setzero_si128();
  return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
}

inline void StoreInts(uint8_t* d, __m128i i) {
  i = _mm_packs_epi32(i, i);
  i = _mm_packus_epi16(i, i);
  const int32_t bytes = _mm_cvtsi128_si32(i);
  std::memcpy(d, &bytes, 4);
}

inline __m128 PixelLanes(const uint8_t* d) { return _mm_cvtepi32_ps(PixelInts(d)); }

// Lanes in 0..255.5, truncated to the four bytes at `d`.
inline void StoreLanes(uint8_t* d, __m128 v) { StoreInts(d, _mm_cvttps_epi32(v)); }

// Blend(d, c.r, c.g, c.b, c.a).
inline void Blend4(uint8_t* d, __m128 c) {
  const float a = _mm_cvtss_f32(_mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3)));
  if (a <= 0.0f) return;
  const __m128 zero = _mm_setzero_ps(), k255 = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
  // Each channel clamped to 0..1 and scaled; alpha, being in 0..1 already, is its own a * 255.
  const __m128 scaled = _mm_mul_ps(_mm_min_ps(_mm_max_ps(c, zero), _mm_set1_ps(1.0f)), k255);
  if (a >= 1.0f) {  // alpha comes to 255.5, stored as 255
    StoreLanes(d, _mm_add_ps(scaled, half));
    return;
  }
  const __m128 src = _mm_mul_ps(scaled, _mm_setr_ps(a, a, a, 1.0f));
  const __m128 v = _mm_add_ps(_mm_add_ps(src, _mm_mul_ps(PixelLanes(d), _mm_set1_ps(1.0f - a))), half);
  StoreLanes(d, _mm_min_ps(_mm_max_ps(v, zero), k255));
}

// Blend of one colour over `count` pixels, its alpha strictly between 0 and 1: the source term
// is the same for every pixel, so each pixel is one multiply-add of its own bytes.
inline void BlendRun4(uint8_t* d, const Color& c, int count) {
  const __m128 zero = _mm_setzero_ps(), k255 = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
  const __m128 src = _mm_mul_ps(_mm_mul_ps(_mm_min_ps(_mm_max_ps(Lanes(c), zero), _mm_set1_ps(1.0f)), k255),
                                _mm_setr_ps(c.a, c.a, c.a, 1.0f));
  const __m128 ia = _mm_set1_ps(1.0f - c.a);
  auto mix = [&](__m128i dst) {
    const __m128 v = _mm_add_ps(_mm_add_ps(src, _mm_mul_ps(_mm_cvtepi32_ps(dst), ia)), half);
    return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, zero), k255));
  };
  const __m128i zi = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= count; i += 4, d += 16) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i lo = _mm_unpacklo_epi8(px, zi), hi = _mm_unpackhi_epi8(px, zi);
    const __m128i p0 = mix(_mm_unpacklo_epi16(lo, zi)), p1 = mix(_mm_unpackhi_epi16(lo, zi));
    const __m128i p2 = mix(_mm_unpacklo_epi16(hi, zi)), p3 = mix(_mm_unpackhi_epi16(hi, zi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3)));
  }
  for (; i < count; ++i, d += 4) StoreInts(d, mix(PixelInts(d)));
}

// The colour of corners a, b and c at a pixel whose first two edge values are e0 and e1 (of a
// triangle whose area's reciprocal is `inv`), channel by channel as the scalar code has it.
inline __m128 CornerMix(__m128 ca, __m128 cb, __m128 cc, int64_t e0, int64_t e1, float inv) {
  const float l0 = static_cast<float>(e0) * inv, l1 = static_cast<float>(e1) * inv, l2 = 1.0f - l0 - l1;
  return _mm_add_ps(_mm_add_ps(_mm_mul_ps(ca, _mm_set1_ps(l0)), _mm_mul_ps(cb, _mm_set1_ps(l1))),
                    _mm_mul_ps(cc, _mm_set1_ps(l2)));
}

// n pixels of a row of a triangle whose corners have colours of their own, blended: the same as
// Blend4(p, CornerMix(...)) pixel by pixel, with e0 and e1 stepping by ex0 and ex1. Four pixels
// at a time, a lane each: the edge values are held as doubles (exact integers below 2^52, so
// rounding them to float gives what the integer conversion gives), and four opaque pixels are
// stored at once.
inline void GradientRow(uint8_t* p, int n, int64_t e0, int64_t e1, int64_t ex0, int64_t ex1, float inv, const Color& a,
                        const Color& b, const Color& c) {
  const __m128 ca = Lanes(a), cb = Lanes(b), cc = Lanes(c);
  constexpr double kExact = 0x1p52;
  auto exact = [&](int64_t e, int64_t ex) {
    return std::fabs(static_cast<double>(e)) < kExact && std::fabs(static_cast<double>(e + ex * (n + 3))) < kExact;
  };
  int x = 0;
  if (n >= 4 && exact(e0, ex0) && exact(e1, ex1)) {
    const __m128 vinv = _mm_set1_ps(inv), one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
    const __m128 k255 = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    const __m128 ar = _mm_set1_ps(a.r), ag = _mm_set1_ps(a.g), ab = _mm_set1_ps(a.b), aa = _mm_set1_ps(a.a);
    const __m128 br = _mm_set1_ps(b.r), bg = _mm_set1_ps(b.g), bb = _mm_set1_ps(b.b), ba = _mm_set1_ps(b.a);
    const __m128 cr = _mm_set1_ps(c.r), cg = _mm_set1_ps(c.g), cbl = _mm_set1_ps(c.b), caa = _mm_set1_ps(c.a);
    const double f0 = static_cast<double>(e0), s0 = static_cast<double>(ex0);
    const double f1 = static_cast<double>(e1), s1 = static_cast<double>(ex1);
    __m128d e0lo = _mm_setr_pd(f0, f0 + s0), e0hi = _mm_setr_pd(f0 + 2 * s0, f0 + 3 * s0);
    __m128d e1lo = _mm_setr_pd(f1, f1 + s1), e1hi = _mm_setr_pd(f1 + 2 * s1, f1 + 3 * s1);
    const __m128d step0 = _mm_set1_pd(4 * s0), step1 = _mm_set1_pd(4 * s1);
    auto mix = [](__m128 ka, __m128 kb, __m128 kc, __m128 l0, __m128 l1, __m128 l2) {
      return _mm_add_ps(_mm_add_ps(_mm_mul_ps(ka, l0), _mm_mul_ps(kb, l1)), _mm_mul_ps(kc, l2));
    };
    auto byte = [&](__m128 v) {
      return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_min_ps(_mm_max_ps(v, zero), one), k255), half));
    };
    for (; x + 4 <= n; x += 4, p += 16) {
      const __m128 l0 = _mm_mul_ps(_mm_movelh_ps(_mm_cvtpd_ps(e0lo), _mm_cvtpd_ps(e0hi)), vinv);
      const __m128 l1 = _mm_mul_ps(_mm_movelh_ps(_mm_cvtpd_ps(e1lo), _mm_cvtpd_ps(e1hi)), vinv);
      const __m128 l2 = _mm_sub_ps(_mm_sub_ps(one, l0), l1);
      e0lo = _mm_add_pd(e0lo, step0), e0hi = _mm_add_pd(e0hi, step0);
      e1lo = _mm_add_pd(e1lo, step1), e1hi = _mm_add_pd(e1hi, step1);
      __m128 r = mix(ar, br, cr, l0, l1, l2), g = mix(ag, bg, cg, l0, l1, l2);
      __m128 bl = mix(ab, bb, cbl, l0, l1, l2), al = mix(aa, ba, caa, l0, l1, l2);
      if (_mm_movemask_ps(_mm_cmpge_ps(al, one)) == 15) {
        // Opaque: each channel's byte as Blend finds it (alpha comes to 255), interleaved.
        const __m128i rg = _mm_packs_epi32(byte(r), byte(g)), bA = _mm_packs_epi32(byte(bl), byte(al));
        const __m128i t0 = _mm_unpacklo_epi16(rg, bA), t1 = _mm_unpackhi_epi16(rg, bA);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                         _mm_packus_epi16(_mm_unpacklo_epi16(t0, t1), _mm_unpackhi_epi16(t0, t1)));
        continue;
      }
      _MM_TRANSPOSE4_PS(r, g, bl, al);
      Blend4(p, r);
      Blend4(p + 4, g);
      Blend4(p + 8, bl);
      Blend4(p + 12, al);
    }
    e0 += ex0 * x;
    e1 += ex1 * x;
  }
  for (; x < n; ++x, p += 4, e0 += ex0, e1 += ex1) Blend4(p, CornerMix(ca, cb, cc, e0, e1, inv));
}
#endif

// Blend of one colour over `count` pixels (as many calls of Blend).
inline void BlendRun(uint8_t* d, const Color& c, int count) {
  if (count <= 0 || c.a <= 0.0f) return;
#ifdef __SSE2__
  if (c.a < 1.0f && std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b)) {
    BlendRun4(d, c, count);
    return;
  }
#endif
  for (int i = 0; i < count; ++i, d += 4) Blend(d, c.r, c.g, c.b, c.a);
}

// n opaque pixels of a rimmed row: `head` and `tail` pixels of rim at its ends, the fill
// between. A rim of up to four pixels is stored as four pixels at each end before the fill is
// written over the pixels past it, so rows of any rim end without loops of their own.
inline void RimRow(uint8_t* d, int n, int head, int tail, const uint8_t* rim, const uint8_t* fill) {
  if (n >= 4 && head <= 4 && tail <= 4) {
    uint8_t four[16];
    for (int i = 0; i < 16; i += 4) std::memcpy(four + i, rim, 4);
    std::memcpy(d, four, 16);
    std::memcpy(d + static_cast<size_t>(n - 4) * 4, four, 16);
    FillSpan(d + static_cast<size_t>(head) * 4, fill, n - head - tail);
    return;
  }
  FillSpan(d, rim, head);
  FillSpan(d + static_cast<size_t>(head) * 4, fill, n - head - tail);
  FillSpan(d + static_cast<size_t>(n - tail) * 4, rim, tail);
}

// The quotient that trims a triangle's row at one edge, as it steps from row to row: for an
// edge function w rising along the row (step ex > 0) the first pixel inside is
// ceil(-w / ex) = floor((-w + ex - 1) / ex) pixels in; for a falling one the last is
// floor(w / -ex). The numerator moves by a whole number each row, so the floor quotient and its
// remainder step exactly with one division per triangle instead of one per row.
class RowQuotient {
 public:
  // `w`: the edge function at the first row's first pixel; `ey`: its step per row.
  RowQuotient(int64_t w, int64_t ex, int64_t ey) {
    if (ex == 0) return;
    b_ = ex > 0 ? ex : -ex;
    FloorDivide(ex > 0 ? -w + ex - 1 : w, q_, r_);
    FloorDivide(ex > 0 ? -ey : ey, dq_, dr_);
  }
  int64_t quotient() const { return q_; }
  void Next() {
    // The carry follows the edge's slope, which no branch predicts: taken as a mask.
    r_ += dr_;
    const int64_t carry = r_ >= b_;
    q_ += dq_ + carry;
    r_ -= b_ & -carry;
  }

 private:
  void FloorDivide(int64_t n, int64_t& q, int64_t& r) const {
    q = n / b_;
    r = n % b_;
    if (r < 0) r += b_, --q;
  }
  int64_t b_ = 1, q_ = 0, r_ = 0, dq_ = 0, dr_ = 0;
};

// Colours the lane paths can take: finite, and small enough that interpolating them cannot
// overflow.
inline bool LaneColor(const Color& c) {
  constexpr float kMost = 1.0e6f;
  return std::fabs(c.r) <= kMost && std::fabs(c.g) <= kMost && std::fabs(c.b) <= kMost && std::fabs(c.a) <= kMost;
}

}  // namespace

void SoftwareRenderer::DrawTriangles(const DrawItem& item, RasterImage& target, const Clip& band,
                                     TexelRunCache* runCache) {
  const auto& vs = item.vertices;
  if (vs.empty() || item.indices.size() < 3) return;
  Clip clip = ClipOf(item, target, band);
  if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
  {
    // Nothing of the item inside this band: skip it whole.
    float lo = vs[0].position.y, hi = lo;
    for (auto& v : vs) {
      lo = std::min(lo, v.position.y);
      hi = std::max(hi, v.position.y);
    }
    if (hi < clip.y0 - 1 || lo > clip.y1 + 1) return;
  }
  const int H = target.height(), W = target.width();
  uint8_t* px = target.data();

  const bool isSprite = !item.sprite.empty() && !item.texture;
  const bool hasLook = !item.look.identity();
  const Texture2D* tex = static_cast<const Texture2D*>(item.texture);
  Color base = Color::White();
  float rimU = -1, rimV = -1;
  Color32 base32{255, 255, 255, 255};
  std::optional<QuadBox> box;
  if (vs.size() == 4 && item.indices.size() == 6 && vs[0].color == vs[1].color && vs[1].color == vs[2].color &&
      vs[2].color == vs[3].color)
    box = AlignedQuad(item);
  if (isSprite) {
    const bool backdrop = item.panel && box && box->lx <= 0 && box->ly <= 0 && box->hx >= W && box->hy >= H;
    base32 = !item.panel ? SpriteColor(item.sprite)
             : backdrop  ? PanelStyle::backdrop.ToColor32()
                         : PanelStyle::ColorOf(item.sprite);
    base = base32.ToColor();
    if (vs.size() == 4) {
      // A quad: a rim of 2 pixels, found through the texture coordinates.
      float w = glm::length(vs[3].position - vs[0].position), h = glm::length(vs[1].position - vs[0].position);
      if (w >= 8 && h >= 8) {
        rimU = 2.0f / w;
        rimV = 2.0f / h;
      }
    }
  }

  {
    if (box && tex && !hasLook) {
      DrawTexturedQuad(*box, vs[0].color, *tex, clip, target);
      return;
    }
    if (box && !tex && item.panel) {
      DrawPanel(*box, vs[0].color * base, item, clip, target);
      return;
    }
  }

  // Axis-aligned rectangles of one colour (most sprites and UI panels): filled row by row.
  if (!tex) {
    if (const auto rect = OneColorRect(item)) {
      const float lx = rect->lx, hx = rect->hx, ly = rect->ly, hy = rect->hy;
      // Pixels whose centres lie inside [lx, hx) x [ly, hy).
      int rx0 = std::max(clip.x0, static_cast<int>(std::ceil(lx - 0.5f)));
      int rx1 = std::min(clip.x1, static_cast<int>(std::ceil(hx - 0.5f)));
      int ry0 = std::max(clip.y0, static_cast<int>(std::ceil(ly - 0.5f)));
      int ry1 = std::min(clip.y1, static_cast<int>(std::ceil(hy - 0.5f)));
      Color fillC = vs[0].color * base;
      Color rimC{fillC.r * 0.6f, fillC.g * 0.6f, fillC.b * 0.6f, fillC.a};
      if (hasLook) {
        fillC = item.look.Apply(fillC);
        rimC = item.look.Apply(rimC);
      }
      const bool rim = rimU > 0;
      const float edge = 2.0f;
      const uint8_t fb[4] = {Byte(fillC.r), Byte(fillC.g), Byte(fillC.b), 255};
      const uint8_t rb[4] = {Byte(rimC.r), Byte(rimC.g), Byte(rimC.b), 255};
      // Pixel centres less than `edge` from a side take the rim: a run at each end of a row
      // (both tests only grow along the row), or the whole row near the top and bottom.
      int rimEnd = rx0, rimStart = rx1;
      if (rim) {
        while (rimEnd < rx1 && (rimEnd + 0.5f) - lx < edge) ++rimEnd;
        while (rimStart > rimEnd && hx - (rimStart - 1 + 0.5f) < edge) --rimStart;
      }
      // Opaque runs are filled; see-through ones blended pixel by pixel.
      auto put = [&](uint8_t* d, int count, const Color& c, const uint8_t* bytes) {
        if (count <= 0) return;
        if (c.a >= 1.0f)
          FillSpan(d, bytes, count);
        else
          BlendRun(d, c, count);
      };
      for (int y = ry0; y < ry1; ++y) {
        float cy = y + 0.5f;
        bool rimRow = rim && (cy - ly < edge || hy - cy < edge);
        uint8_t* d = px + (static_cast<size_t>(H - 1 - y) * W + rx0) * 4;
        if (rimRow) {
          put(d, rx1 - rx0, rimC, rb);
          continue;
        }
        put(d, rimEnd - rx0, rimC, rb);
        put(d + static_cast<size_t>(rimEnd - rx0) * 4, rimStart - rimEnd, fillC, fb);
        put(d + static_cast<size_t>(rimStart - rx0) * 4, rx1 - rimStart, rimC, rb);
      }
      return;
    }
  }

  // The texture's texels read in place: nearest texel, wrapped or clamped as the texture says.
  const Color32* texels = nullptr;
  int tw = 0, th = 0;
  bool repeat = false, skipClear = false;
  if (tex && !tex->uploaded().empty() && tex->uploaded().size() == static_cast<size_t>(tex->width()) * tex->height()) {
    texels = tex->uploaded().data();
    tw = tex->width();
    th = tex->height();
    repeat = tex->wrapMode == TextureWrapMode::Repeat;
    skipClear = !hasLook && std::all_of(vs.begin(), vs.end(), [](const DrawVertex& v) {
      return std::isfinite(v.color.r) && std::isfinite(v.color.g) && std::isfinite(v.color.b) &&
             std::isfinite(v.color.a);
    });
  }
  const bool whiteCorners = skipClear && std::all_of(vs.begin(), vs.end(), [](const DrawVertex& v) {
                              return v.color.r == 1.0f && v.color.g == 1.0f && v.color.b == 1.0f && v.color.a == 1.0f;
                            });
  auto wrap = [repeat](int i, int size) {
    if (repeat) {
      int m = i % size;
      return m < 0 ? m + size : m;
    }
    return std::clamp(i, 0, size - 1);
  };
  for (size_t t = 0; t + 2 < item.indices.size(); t += 3) {
    uint32_t i0 = item.indices[t], i1 = item.indices[t + 1], i2 = item.indices[t + 2];
    if (i0 >= vs.size() || i1 >= vs.size() || i2 >= vs.size()) continue;
    const DrawVertex* a = &vs[i0];
    const DrawVertex* b = &vs[i1];
    const DrawVertex* c = &vs[i2];
    // Edge functions in exact fixed point (1/256 pixel), so the two triangles of a shared edge
    // agree on every pixel along it: each pixel is drawn once, none is missed.
    auto fix = [](float v) { return static_cast<int64_t>(std::llround(std::clamp(v, -1.0e6f, 1.0e6f) * 256.0f)); };
    int64_t ax = fix(a->position.x), ay = fix(a->position.y), bx = fix(b->position.x), by = fix(b->position.y);
    int64_t cx = fix(c->position.x), cy = fix(c->position.y);
    auto edge = [](int64_t px0, int64_t py0, int64_t px1, int64_t py1, int64_t qx, int64_t qy) {
      return (px1 - px0) * (qy - py0) - (py1 - py0) * (qx - px0);
    };
    int64_t area = edge(ax, ay, bx, by, cx, cy);
    if (area == 0) continue;
    if (area < 0) {
      std::swap(b, c);
      std::swap(bx, cx);
      std::swap(by, cy);
      area = -area;
    }
    int x0 = std::max(clip.x0, static_cast<int>(std::min({ax, bx, cx}) >> 8));
    int x1 = std::min(clip.x1 - 1, static_cast<int>(std::max({ax, bx, cx}) >> 8));
    int y0 = std::max(clip.y0, static_cast<int>(std::min({ay, by, cy}) >> 8));
    int y1 = std::min(clip.y1 - 1, static_cast<int>(std::max({ay, by, cy}) >> 8));
    if (x0 > x1 || y0 > y1) continue;
    // An edge owns the pixels exactly on it from one side only, so shared edges are drawn once.
    auto owns = [](int64_t dx, int64_t dy) { return dy > 0 || (dy == 0 && dx > 0); };
    const bool own0 = owns(cx - bx, cy - by), own1 = owns(ax - cx, ay - cy), own2 = owns(bx - ax, by - ay);
    const float inv = static_cast<float>(1.0 / static_cast<double>(area));
    // Stepping one pixel right adds ex to an edge function.
    const int64_t ex0 = -(cy - by) * 256, ex1 = -(ay - cy) * 256, ex2 = -(by - ay) * 256;
    const bool sameColor = a->color == b->color && b->color == c->color;
    const bool flat = sameColor && !tex && rimU < 0;
    const bool flatRim = sameColor && !tex && rimU > 0;
    Color flatColor = a->color * base;
    Color rimColor{flatColor.r * 0.6f, flatColor.g * 0.6f, flatColor.b * 0.6f, flatColor.a};
    if (hasLook) {
      flatColor = item.look.Apply(flatColor);
      rimColor = item.look.Apply(rimColor);
    }
    auto pack = [](const Color& c) {
      return std::array<float, 4>{std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                                  std::clamp(c.a, 0.0f, 1.0f)};
    };
    const auto fc = pack(flatColor), rc = pack(rimColor);
    auto bytes = [](const std::array<float, 4>& k) {
      return std::array<uint8_t, 4>{static_cast<uint8_t>(k[0] * 255.0f + 0.5f),
                                    static_cast<uint8_t>(k[1] * 255.0f + 0.5f),
                                    static_cast<uint8_t>(k[2] * 255.0f + 0.5f), 255};
    };
    const bool opaque = fc[3] >= 1.0f;
    const auto fb = bytes(fc), rb = bytes(rc);
    // The texel a pixel shows, from its edge functions; and that texel blended there in the
    // corners' interpolated colour.
    auto texelAt = [&](int64_t e0, int64_t e1) {
      float l0 = static_cast<float>(e0) * inv, l1 = static_cast<float>(e1) * inv, l2 = 1.0f - l0 - l1;
      float u = a->uv.x * l0 + b->uv.x * l1 + c->uv.x * l2;
      float v = a->uv.y * l0 + b->uv.y * l1 + c->uv.y * l2;
      return static_cast<uint32_t>(wrap(FloorToInt(v * th), th) * tw + wrap(FloorToInt(u * tw), tw));
    };
#ifdef __SSE2__
    // The corners' colours as lanes: a pixel's interpolated colour is three lane multiplies and
    // two adds, as the scalar code does them channel by channel.
    const bool lanes = !hasLook && LaneColor(a->color) && LaneColor(b->color) && LaneColor(c->color);
    const __m128 ca = Lanes(a->color), cb = Lanes(b->color), cc = Lanes(c->color);
    auto colorAt = [&](int64_t e0, int64_t e1) { return CornerMix(ca, cb, cc, e0, e1, inv); };
#endif
    auto blendTexel = [&](uint8_t* d, const Color32& smp, int64_t e0, int64_t e1) {
#ifdef __SSE2__
      if (lanes) {
        Blend4(d, _mm_mul_ps(colorAt(e0, e1), _mm_setr_ps(kUnit[smp.r], kUnit[smp.g], kUnit[smp.b], kUnit[smp.a])));
        return;
      }
#endif
      float l0 = static_cast<float>(e0) * inv, l1 = static_cast<float>(e1) * inv, l2 = 1.0f - l0 - l1;
      Color col{
          a->color.r * l0 + b->color.r * l1 + c->color.r * l2, a->color.g * l0 + b->color.g * l1 + c->color.g * l2,
          a->color.b * l0 + b->color.b * l1 + c->color.b * l2, a->color.a * l0 + b->color.a * l1 + c->color.a * l2};
      col = col * Color{kUnit[smp.r], kUnit[smp.g], kUnit[smp.b], kUnit[smp.a]};
      if (hasLook) col = item.look.Apply(col);
      Blend(d, col.r, col.g, col.b, col.a);
    };
    // White corners, clear texels skipped: the texels the pixels show are kept as runs and
    // reused while the triangle, its clip and the texture's size stay as they are. Runs are found
    // the second picture in a row that draws the triangle, so a moving one costs no more.
    TexelRunSet* runSet = nullptr;
    bool building = false;
    if (runCache && texels && whiteCorners) {
      const std::array<int64_t, 6> corners{ax, ay, bx, by, cx, cy};
      const std::array<float, 6> uvs{a->uv.x, a->uv.y, b->uv.x, b->uv.y, c->uv.x, c->uv.y};
      for (auto& r : *runCache)
        if (r.corners == corners && r.uv == uvs && r.tw == tw && r.th == th && r.repeat == repeat &&
            r.clip.x0 == clip.x0 && r.clip.y0 == clip.y0 && r.clip.x1 == clip.x1 && r.clip.y1 == clip.y1) {
          runSet = &r;
          break;
        }
      if (!runSet) {
        TexelRunSet& seen = runCache->emplace_back();
        seen.corners = corners;
        seen.uv = uvs;
        seen.tw = tw;
        seen.th = th;
        seen.repeat = repeat;
        seen.clip = clip;
        seen.frame = frame_;
      } else {
        runSet->frame = frame_;
        if (!runSet->built) {
          runSet->rows.assign(static_cast<size_t>(y1 - y0 + 1), {0, 0});
          runSet->built = building = true;
        }
      }
    }
    // Along a row the texture coordinates step by the same amounts on every row.
    const float du = ((a->uv.x - c->uv.x) * ex0 + (b->uv.x - c->uv.x) * ex1) * inv;
    const float dv = ((a->uv.y - c->uv.y) * ex0 + (b->uv.y - c->uv.y) * ex1) * inv;
    const float uvBound = std::max({std::fabs(a->uv.x), std::fabs(b->uv.x), std::fabs(c->uv.x), std::fabs(a->uv.y),
                                    std::fabs(b->uv.y), std::fabs(c->uv.y)}) +
                          1.0f;
    const SteppedRuns uRuns(du, rimU, 1 - rimU, uvBound, x1 - x0 + 2), vRuns(dv, rimV, 1 - rimV, uvBound, x1 - x0 + 2);
    // The edge functions at each row's first pixel, and the quotients that trim the row, stepped
    // from row to row in whole numbers.
    const int64_t pxc = static_cast<int64_t>(x0) * 256 + 128, pyc0 = static_cast<int64_t>(y0) * 256 + 128;
    int64_t row0 = edge(bx, by, cx, cy, pxc, pyc0), row1 = edge(cx, cy, ax, ay, pxc, pyc0);
    int64_t row2 = edge(ax, ay, bx, by, pxc, pyc0);
    const int64_t ey0 = (cx - bx) * 256, ey1 = (ax - cx) * 256, ey2 = (bx - ax) * 256;
    RowQuotient q0(row0, ex0, ey0), q1(row1, ex1, ey1), q2(row2, ex2, ey2);
    for (int y = y0; y <= y1; ++y, row0 += ey0, row1 += ey1, row2 += ey2, q0.Next(), q1.Next(), q2.Next()) {
      int64_t w0 = row0, w1 = row1, w2 = row2;
      // Trim the row to the span where every edge function is non-negative.
      int xs = x0, xe = x1;
      auto trim = [&](int64_t w, int64_t ex, const RowQuotient& q) {
        if (ex > 0) {
          if (w < 0) xs = static_cast<int>(std::max<int64_t>(xs, x0 + q.quotient()));
        } else if (ex < 0) {
          xe = static_cast<int>(std::min<int64_t>(xe, w < 0 ? x0 - 1 : x0 + q.quotient()));
        } else if (w < 0) {
          xe = xs - 1;
        }
      };
      trim(w0, ex0, q0);
      trim(w1, ex1, q1);
      trim(w2, ex2, q2);
      if (xs > xe) continue;
      int64_t skip = xs - x0;
      w0 += ex0 * skip;
      w1 += ex1 * skip;
      w2 += ex2 * skip;
      // Inside [xs, xe] every edge function is >= 0. One that changes along the row is 0 at most
      // at an end of the span; one that does not is 0 on all of it. So only the ends can be
      // pixels exactly on an edge that this triangle does not own.
      if ((ex0 == 0 && w0 == 0 && !own0) || (ex1 == 0 && w1 == 0 && !own1) || (ex2 == 0 && w2 == 0 && !own2)) continue;
      auto owned = [&](int64_t e0, int64_t e1, int64_t e2) {
        return !((e0 == 0 && !own0) || (e1 == 0 && !own1) || (e2 == 0 && !own2));
      };
      const int64_t span = xe - xs;
      const bool firstIn = owned(w0, w1, w2);
      const bool lastIn = span == 0 ? firstIn : owned(w0 + ex0 * span, w1 + ex1 * span, w2 + ex2 * span);
      uint8_t* d = px + (static_cast<size_t>(H - 1 - y) * W + xs) * 4;
      if (flat) {
        const int xa = xs + (firstIn ? 0 : 1), xb = xe - (lastIn ? 0 : 1);
        uint8_t* p = d + static_cast<size_t>(xa - xs) * 4;
        if (opaque)
          FillSpan(p, fb.data(), xb - xa + 1);
        else
          BlendRun(p, Color{fc[0], fc[1], fc[2], fc[3]}, xb - xa + 1);
        continue;
      }
      if (flatRim) {
        // Texture coordinates are linear along the row too; stepped from the span's start as
        // they always were, so the rim falls on the same pixels.
        float l0 = static_cast<float>(w0) * inv, l1 = static_cast<float>(w1) * inv;
        float u = c->uv.x + (a->uv.x - c->uv.x) * l0 + (b->uv.x - c->uv.x) * l1;
        float v = c->uv.y + (a->uv.y - c->uv.y) * l0 + (b->uv.y - c->uv.y) * l1;
        const float hiU = 1 - rimU, hiV = 1 - rimV;
        int x = xs;
        if (!firstIn) ++x, d += 4, u += du, v += dv;
        const int xb = xe - (lastIn ? 0 : 1);
        // The rim is a run at each end of the row (or all of it): found from the lines the
        // coordinates follow, and filled or blended as spans. Short opaque rows cost less pixel
        // by pixel.
        constexpr int kShortRim = 12;
        const int n = xb - x + 1;
        int head, tail;
        if (n > (opaque ? kShortRim : 0) && uRuns.RunsWith(vRuns, u, v, n, head, tail)) {
          if (opaque) {
            RimRow(d, n, head, tail, rb.data(), fb.data());
          } else {
            const Color rimRun{rc[0], rc[1], rc[2], rc[3]}, fillRun{fc[0], fc[1], fc[2], fc[3]};
            BlendRun(d, rimRun, head);
            BlendRun(d + static_cast<size_t>(head) * 4, fillRun, n - head - tail);
            BlendRun(d + static_cast<size_t>(n - tail) * 4, rimRun, tail);
          }
          continue;
        }
        if (opaque) {
          uint32_t fill, rim;
          std::memcpy(&fill, fb.data(), 4);
          std::memcpy(&rim, rb.data(), 4);
          for (; x <= xb; ++x, d += 4, u += du, v += dv) {
            const bool out = (u < rimU) | (u > hiU) | (v < rimV) | (v > hiV);
            std::memcpy(d, out ? &rim : &fill, 4);
          }
        } else {
          for (; x <= xb; ++x, d += 4, u += du, v += dv) {
            if (u < rimU || u > hiU || v < rimV || v > hiV)
              Blend(d, rc[0], rc[1], rc[2], rc[3]);
            else
              Blend(d, fc[0], fc[1], fc[2], fc[3]);
          }
        }
        continue;
      }
      if (runSet) {
        auto& rowRuns = runSet->rows[y - y0];
        auto& runs = runSet->runs;
        if (building) {
          rowRuns.first = static_cast<uint32_t>(runs.size());
          int64_t e0 = w0, e1 = w1;
          for (int x = xs; x <= xe; ++x, e0 += ex0, e1 += ex1) {
            if ((x == xs && !firstIn) || (x == xe && !lastIn)) continue;
            const uint32_t texel = texelAt(e0, e1);
            if (runs.size() > rowRuns.first && runs.back().x + runs.back().count == x && runs.back().texel == texel)
              ++runs.back().count;
            else
              runs.push_back({x, 1, texel});
          }
          rowRuns.second = static_cast<uint32_t>(runs.size());
        }
        for (uint32_t k = rowRuns.first; k < rowRuns.second; ++k) {
          const TexelRun& run = runs[k];
          const Color32 smp = texels[run.texel];
          uint8_t* p = d + static_cast<size_t>(run.x - xs) * 4;
          if (static_cast<uint8_t>(smp.a + 1) <= 1) {
            // White corners times an opaque texel blend to the texel itself; a clear one leaves
            // the pixel. A pixel of its own (a picture near its own size) takes the one it keeps
            // without a branch, as clear and opaque texels alternate.
            if (run.count == 1) {
              uint32_t src, dst;
              std::memcpy(&src, &smp.r, 4);
              std::memcpy(&dst, p, 4);
              const uint32_t out = smp.a ? src : dst;
              std::memcpy(p, &out, 4);
            } else if (smp.a) {
              FillSpan(p, &smp.r, run.count);
            }
            continue;
          }
          for (int x = run.x; x < run.x + run.count; ++x, p += 4)
            blendTexel(p, smp, w0 + ex0 * (x - xs), w1 + ex1 * (x - xs));
        }
        continue;
      }
      if (tex && texels) {
        for (int x = xs; x <= xe; ++x, d += 4, w0 += ex0, w1 += ex1, w2 += ex2) {
          if ((x == xs && !firstIn) || (x == xe && !lastIn)) continue;
          const Color32 smp = texels[texelAt(w0, w1)];
          // A clear texel leaves the pixel as it is whatever the (finite) vertex colour.
          if (smp.a == 0 && skipClear) continue;
          blendTexel(d, smp, w0, w1);
        }
        continue;
      }
#ifdef __SSE2__
      if (lanes && !tex) {
        // Corners of their own colours: a mesh's row four pixels at a time, a stand-in sprite's
        // pixel by pixel, times its colour, its rim darkened.
        if (!isSprite) {
          const int skip = firstIn ? 0 : 1, n = xe - xs + 1 - skip - (lastIn || xe == xs ? 0 : 1);
          if (n > 0)
            GradientRow(d + skip * 4, n, w0 + ex0 * skip, w1 + ex1 * skip, ex0, ex1, inv, a->color, b->color, c->color);
          continue;
        }
        const __m128 baseLanes = Lanes(base), rimScale = _mm_setr_ps(0.6f, 0.6f, 0.6f, 1.0f);
        for (int x = xs; x <= xe; ++x, d += 4, w0 += ex0, w1 += ex1) {
          if ((x == xs && !firstIn) || (x == xe && !lastIn)) continue;
          __m128 col = _mm_mul_ps(colorAt(w0, w1), baseLanes);
          if (rimU > 0) {
            const float l0 = static_cast<float>(w0) * inv, l1 = static_cast<float>(w1) * inv, l2 = 1.0f - l0 - l1;
            const float u = a->uv.x * l0 + b->uv.x * l1 + c->uv.x * l2;
            const float v = a->uv.y * l0 + b->uv.y * l1 + c->uv.y * l2;
            if (u < rimU || u > 1 - rimU || v < rimV || v > 1 - rimV) col = _mm_mul_ps(col, rimScale);
          }
          Blend4(d, col);
        }
        continue;
      }
#endif
      for (int x = xs; x <= xe; ++x, d += 4, w0 += ex0, w1 += ex1, w2 += ex2) {
        if ((x == xs && !firstIn) || (x == xe && !lastIn)) continue;
        float l0 = static_cast<float>(w0) * inv, l1 = static_cast<float>(w1) * inv, l2 = 1.0f - l0 - l1;
        float u = a->uv.x * l0 + b->uv.x * l1 + c->uv.x * l2;
        float v = a->uv.y * l0 + b->uv.y * l1 + c->uv.y * l2;
        Color col{
            a->color.r * l0 + b->color.r * l1 + c->color.r * l2, a->color.g * l0 + b->color.g * l1 + c->color.g * l2,
            a->color.b * l0 + b->color.b * l1 + c->color.b * l2, a->color.a * l0 + b->color.a * l1 + c->color.a * l2};
        if (tex) {
          Color32 smp = tex->SampleUploaded(u, v);
          col = col * smp.ToColor();
        } else if (isSprite) {
          col = col * base;
          if (rimU > 0 && (u < rimU || u > 1 - rimU || v < rimV || v > 1 - rimV)) {
            col.r *= 0.6f;
            col.g *= 0.6f;
            col.b *= 0.6f;
          }
        }
        if (hasLook) col = item.look.Apply(col);
        Blend(d, col.r, col.g, col.b, col.a);
      }
    }
  }
}

std::optional<SoftwareRenderer::QuadBox> SoftwareRenderer::OneColorRect(const DrawItem& item) {
  const auto& vs = item.vertices;
  if (vs.size() != 4 || item.indices.size() != 6 || item.texture || !(vs[0].color == vs[1].color) ||
      !(vs[1].color == vs[2].color) || !(vs[2].color == vs[3].color))
    return std::nullopt;
  static const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
  if (!std::equal(item.indices.begin(), item.indices.end(), quad)) return std::nullopt;
  const Vector2 &p0 = vs[0].position, &p1 = vs[1].position, &p2 = vs[2].position, &p3 = vs[3].position;
  const bool aligned = (p0.x == p1.x && p2.x == p3.x && p0.y == p3.y && p1.y == p2.y) ||
                       (p0.y == p1.y && p2.y == p3.y && p0.x == p3.x && p1.x == p2.x);
  if (!aligned) return std::nullopt;
  return QuadBox{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::max(p0.x, p2.x), std::max(p0.y, p2.y), {}, {}};
}

std::optional<SoftwareRenderer::QuadBox> SoftwareRenderer::AlignedQuad(const DrawItem& item) {
  const auto& vs = item.vertices;
  if (vs.size() != 4 || item.indices.size() != 6) return std::nullopt;
  static const uint32_t splitA[6] = {0, 1, 2, 0, 2, 3}, splitB[6] = {0, 1, 2, 2, 3, 0};
  if (!std::equal(item.indices.begin(), item.indices.end(), splitA) &&
      !std::equal(item.indices.begin(), item.indices.end(), splitB))
    return std::nullopt;
  const Vector2 &p0 = vs[0].position, &p1 = vs[1].position, &p2 = vs[2].position, &p3 = vs[3].position;
  bool aligned = (p0.x == p1.x && p2.x == p3.x && p0.y == p3.y && p1.y == p2.y) ||
                 (p0.y == p1.y && p2.y == p3.y && p0.x == p3.x && p1.x == p2.x);
  if (!aligned || p0.x == p2.x || p0.y == p2.y) return std::nullopt;
  QuadBox b{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::max(p0.x, p2.x), std::max(p0.y, p2.y), {}, {}};
  // Texture coordinates at the lower-left and upper-right corners (a turned or mirrored quad
  // keeps its mapping).
  for (const auto& v : vs) {
    if (v.position.x == b.lx)
      b.uvLo.x = v.uv.x;
    else
      b.uvHi.x = v.uv.x;
    if (v.position.y == b.ly)
      b.uvLo.y = v.uv.y;
    else
      b.uvHi.y = v.uv.y;
  }
  // The u of the left edge must not depend on the row (and v not on the column), or the
  // mapping is turned by a quarter and the general path draws it.
  for (const auto& v : vs) {
    float u = v.position.x == b.lx ? b.uvLo.x : b.uvHi.x, w = v.position.y == b.ly ? b.uvLo.y : b.uvHi.y;
    if (u != v.uv.x || w != v.uv.y) return std::nullopt;
  }
  return b;
}

namespace {
inline void BlendByte(uint8_t* d, const uint8_t* s, unsigned a) {
  // a in 0..255: integer source-over.
  if (a == 0) return;
  if (a == 255) {
    d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
    return;
  }
  unsigned ia = 255 - a;
  d[0] = static_cast<uint8_t>((s[0] * a + d[0] * ia + 127) / 255);
  d[1] = static_cast<uint8_t>((s[1] * a + d[1] * ia + 127) / 255);
  d[2] = static_cast<uint8_t>((s[2] * a + d[2] * ia + 127) / 255);
  d[3] = static_cast<uint8_t>(a + (d[3] * ia + 127) / 255);
}

// BlendByte of one colour over `count` pixels from d on, four at a time where SSE2 is there: every
// channel is (k + d * (255 - a)) / 255 with k = s * a + 127 (alpha: a * 255 + 127, the same as
// a + (d * (255 - a) + 127) / 255), all below 65536; x / 255 is (x * 0x8081) >> 23 for such x.
inline void BlendSpan(uint8_t* d, const uint8_t* s, unsigned a, int count) {
  if (a == 0 || count <= 0) return;
  if (a == 255) {
    const uint8_t opaque[4] = {s[0], s[1], s[2], 255};
    FillSpan(d, opaque, count);
    return;
  }
  int i = 0;
#ifdef __SSE2__
  const unsigned ia = 255 - a;
  const short k0 = static_cast<short>(s[0] * a + 127), k1 = static_cast<short>(s[1] * a + 127),
              k2 = static_cast<short>(s[2] * a + 127), k3 = static_cast<short>(a * 255 + 127);
  const __m128i k = _mm_setr_epi16(k0, k1, k2, k3, k0, k1, k2, k3);
  const __m128i inverse = _mm_set1_epi16(static_cast<short>(ia));
  const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    uint8_t* p = d + static_cast<size_t>(i) * 4;
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), inverse), k);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), inverse), k);
    lo = _mm_srli_epi16(_mm_mulhi_epu16(lo, by255), 7);
    hi = _mm_srli_epi16(_mm_mulhi_epu16(hi, by255), 7);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < count; ++i) BlendByte(d + static_cast<size_t>(i) * 4, s, a);
}
}  // namespace

namespace {
// ceil(a / b) for a >= 0 and b > 0, given inv = 1.0 / b.
inline int64_t QuotientUp(int64_t a, int64_t b, double inv) { return QuotientDown(a + b - 1, b, inv); }

// Texels along a row of pixels: pixel k of `count` lies `k * next` bytes from d (next is 4, or -4
// for a mirrored picture) and shows texel row[(u + k * walk) >> 16].
struct TexelWalk {
  uint8_t* d;
  ptrdiff_t next;
  const Color32* row;
  int64_t u, walk;
  int count;

  uint32_t Texel(int k) const {
    uint32_t t;
    std::memcpy(&t, row + ((u + walk * k) >> 16), 4);
    return t;
  }
#ifdef __SSE2__
  // Texels of pixels k .. k + 3 in the order they lie in memory, and where the four pixels start.
  __m128i Four(int k) const {
    const int t0 = static_cast<int>(Texel(k)), t1 = static_cast<int>(Texel(k + 1)), t2 = static_cast<int>(Texel(k + 2)),
              t3 = static_cast<int>(Texel(k + 3));
    return next > 0 ? _mm_setr_epi32(t0, t1, t2, t3) : _mm_setr_epi32(t3, t2, t1, t0);
  }
  uint8_t* FourAt(int k) const { return d + k * next + (next > 0 ? 0 : 3 * next); }
#endif
};

// Opaque texels copied.
inline void CopyTexels(const TexelWalk& w) {
  int k = 0;
#ifdef __SSE2__
  for (; k + 4 <= w.count; k += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(w.FourAt(k)), w.Four(k));
#endif
  for (; k < w.count; ++k) {
    const uint32_t t = w.Texel(k);
    std::memcpy(w.d + k * w.next, &t, 4);
  }
}

// Each texel, its colour and alpha times the tint's bytes (t * tint / 255), blended as BlendByte
// blends it (clear texels leave the pixel as it is). Four pixels at a time where SSE2 is there:
// with s = 255 in the alpha lane, every channel is (s * a + 127 + d * (255 - a)) / 255, exact for
// every a from 0 to 255, and x / 255 is (x * 0x8081) >> 23 below 65536 (as in BlendSpan).
inline void BlendTexels(const TexelWalk& w, const uint8_t tint[4], bool plain) {
  auto one = [&](uint8_t* d, uint32_t texel) {
    uint8_t t[4];
    std::memcpy(t, &texel, 4);
    const unsigned a = plain ? t[3] : t[3] * tint[3] / 255u;
    if (a == 0) return;
    const uint8_t s[3] = {plain ? t[0] : static_cast<uint8_t>(t[0] * tint[0] / 255u),
                          plain ? t[1] : static_cast<uint8_t>(t[1] * tint[1] / 255u),
                          plain ? t[2] : static_cast<uint8_t>(t[2] * tint[2] / 255u)};
    BlendByte(d, s, a);
  };
  int k = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
  const __m128i all = _mm_set1_epi16(255), half = _mm_set1_epi16(127);
  const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i tints = _mm_setr_epi16(tint[0], tint[1], tint[2], tint[3], tint[0], tint[1], tint[2], tint[3]);
  // Two pixels' texels (16-bit lanes) over two pixels of the image.
  auto blend = [&](__m128i s, __m128i d) {
    if (!plain) s = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(s, tints), by255), 7);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    s = _mm_or_si128(_mm_and_si128(s, colourLanes), alphaLanes);
    const __m128i x =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), half), _mm_mullo_epi16(d, _mm_sub_epi16(all, a)));
    return _mm_srli_epi16(_mm_mulhi_epu16(x, by255), 7);
  };
  for (; k + 4 <= w.count; k += 4) {
    uint8_t* p = w.FourAt(k);
    const __m128i src = w.Four(k);
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i lo = blend(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = blend(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; k < w.count; ++k) one(w.d + k * w.next, w.Texel(k));
}
}  // namespace

void SoftwareRenderer::DrawTexturedQuad(const QuadBox& b, const Color& tint, const Texture2D& tex, const Clip& clip,
                                        RasterImage& target) {
  // Nearest texel per pixel, stepped in 16.16 fixed point along the row; texel indices outside
  // the texture show its edge texels.
  const int W = target.width(), H = target.height(), tw = tex.width(), th = tex.height();
  const auto& texels = tex.uploaded();
  const auto& runEnds = tex.uploadedRunEnds();
  if (texels.size() != static_cast<size_t>(tw) * th || runEnds.size() != texels.size()) return;
  int rx0 = std::max(clip.x0, static_cast<int>(std::ceil(b.lx - 0.5f)));
  int rx1 = std::min(clip.x1, static_cast<int>(std::ceil(b.hx - 0.5f)));
  int ry0 = std::max(clip.y0, static_cast<int>(std::ceil(b.ly - 0.5f)));
  int ry1 = std::min(clip.y1, static_cast<int>(std::ceil(b.hy - 0.5f)));
  if (rx0 >= rx1 || ry0 >= ry1) return;
  const float du = (b.uvHi.x - b.uvLo.x) / (b.hx - b.lx), dv = (b.uvHi.y - b.uvLo.y) / (b.hy - b.ly);
  const int64_t step = static_cast<int64_t>(std::llround(du * tw * 65536.0));
  const unsigned tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b), ta = Byte(tint.a);
  const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
  const uint8_t tintBytes[4] = {static_cast<uint8_t>(tr), static_cast<uint8_t>(tg), static_cast<uint8_t>(tb),
                                static_cast<uint8_t>(ta)};
  // A mirrored picture is walked from its right end, where the texel index is least, so the
  // walk always meets texels from left to right.
  const int64_t walk = step < 0 ? -step : step;
  const int dir = step < 0 ? -1 : 1;
  const double invWalk = walk != 0 ? 1.0 / static_cast<double>(walk) : 0.0;
  // Texel positions stay below 2^28, so for a step below 2^30 a run's pixels are one 32-bit
  // division (cheaper than the reciprocal and its mending).
  const bool smallWalk = walk < (int64_t{1} << 30);
  const uint32_t walk32 = static_cast<uint32_t>(walk);
  const int n = rx1 - rx0;
  uint8_t* px = target.data();
  // The texel blended over `count` pixels from d on.
  auto put = [&](uint8_t* d, const Color32& t, int count) {
    if (t.a == 0) return;
    if (plain) {
      if (t.a == 255) {
        const uint8_t s[4] = {t.r, t.g, t.b, 255};
        FillSpan(d, s, count);
        return;
      }
      const uint8_t s[3] = {t.r, t.g, t.b};
      BlendSpan(d, s, t.a, count);
      return;
    }
    const uint8_t s[3] = {static_cast<uint8_t>(t.r * tr / 255), static_cast<uint8_t>(t.g * tg / 255),
                          static_cast<uint8_t>(t.b * tb / 255)};
    BlendSpan(d, s, t.a * ta / 255, count);
  };
  const int64_t u0 = static_cast<int64_t>(std::llround((b.uvLo.x + (rx0 + 0.5f - b.lx) * du) * tw * 65536.0));
  const size_t rowBytes = static_cast<size_t>(n) * 4;
  auto texelRow = [&](int y) {
    float v = b.uvLo.y + (y + 0.5f - b.ly) * dv;
    return std::clamp(static_cast<int>(std::floor(v * th)), 0, th - 1);
  };
  // Every row shows its texels over the same pixels, so a row of the same texels as the row
  // below it (drawn just before) comes out as that row did when it held the same pixels before:
  // it takes that row's bytes. With other pixels before, it can still take the opaque ones.
  thread_local std::vector<uint8_t> below;  // the row below as it was before it was drawn
  bool belowKept = false;
  int ty = texelRow(ry0);
  for (int y = ry0; y < ry1; ++y) {
    const int nextTy = y + 1 < ry1 ? texelRow(y + 1) : -1;
    const bool sameTexels = belowKept;
    uint8_t* const rowStart = px + (static_cast<size_t>(H - 1 - y) * W + rx0) * 4;
    const int rowTy = ty;
    ty = nextTy;
    if (sameTexels && std::memcmp(rowStart, below.data(), rowBytes) == 0) {
      std::memcpy(rowStart, rowStart + static_cast<size_t>(W) * 4, rowBytes);
      belowKept = nextTy == rowTy;  // `below` holds this row's bytes from before as well
      continue;
    }
    belowKept = nextTy == rowTy;
    if (belowKept) below.assign(rowStart, rowStart + rowBytes);
    const Color32* row = texels.data() + static_cast<size_t>(rowTy) * tw;
    const uint16_t* ends = runEnds.data() + static_cast<size_t>(rowTy) * tw;
    // Walk pixel i (0 .. n-1) is at `first + i * dir` and shows texel (u + i * walk) >> 16.
    uint8_t* const first = dir > 0 ? rowStart : rowStart + static_cast<size_t>(n - 1) * 4;
    int64_t u = dir > 0 ? u0 : u0 + step * (n - 1);
    // `count` walk pixels from walk pixel i on, as one block of memory.
    auto block = [&](int i, int count) {
      return dir > 0 ? first + static_cast<size_t>(i) * 4 : first - static_cast<size_t>(i + count - 1) * 4;
    };
    if (walk == 0) {  // one texel all along
      put(rowStart, row[std::clamp<int64_t>(u >> 16, 0, tw - 1)], n);
      continue;
    }
    int i = 0;
    if (u < 0) {  // left of the texture: its first texel
      const int count = static_cast<int>(std::min<int64_t>(n, QuotientUp(-u, walk, invWalk)));
      put(block(0, count), row[0], count);
      i = count;
    }
    while (i < n) {
      const int64_t ui = u + walk * i;
      const int64_t tx = ui >> 16;
      if (tx >= tw) {  // right of the texture: its last texel
        put(block(i, n - i), row[tw - 1], n - i);
        break;
      }
      // The pixels whose texels lie in tx's run: up to where the walk reaches the run's end.
      const int runEnd = ends[tx];
      const int64_t left = (static_cast<int64_t>(runEnd) << 16) - ui;
      const int count = static_cast<int>(std::min<int64_t>(
          n - i, smallWalk ? (static_cast<uint32_t>(left) + walk32 - 1) / walk32 : QuotientUp(left, walk, invWalk)));
      const uint8_t alpha = row[tx].a;
      if (alpha == 0) {
        // Clear texels: nothing drawn.
      } else if (alpha == 255 && plain && sameTexels) {
        // Opaque texels over the same pixels as in the row below: that row's bytes.
        uint8_t* d = block(i, count);
        std::memcpy(d, d + static_cast<size_t>(W) * 4, static_cast<size_t>(count) * 4);
      } else if (alpha == 255 && plain) {
        CopyTexels({first + static_cast<ptrdiff_t>(i) * 4 * dir, 4 * dir, row, ui, walk, count});
      } else if (walk <= 65536 / 16) {
        // Magnified 16 times or more: each texel blended over its run of pixels at once.
        for (int k = 0; k < count;) {
          const int64_t uk = u + walk * (i + k);
          const int64_t t = uk >> 16;
          int c = count - k;
          if (t + 1 < runEnd)
            c = static_cast<int>(std::min<int64_t>(c, QuotientUp(((t + 1) << 16) - uk, walk, invWalk)));
          put(block(i + k, c), row[t], c);
          k += c;
        }
      } else {
        BlendTexels({first + static_cast<ptrdiff_t>(i) * 4 * dir, 4 * dir, row, ui, walk, count}, tintBytes, plain);
      }
      i += count;
    }
  }
}

void SoftwareRenderer::DrawPanel(const QuadBox& b, const Color& color, const DrawItem& item, const Clip& clip,
                                 RasterImage& target) {
  // Row by row: the span inside the rounded outline (its end pixels partly covered), a rim of
  // darker colour along the outline, and a fill that grows darker from top to bottom. Only the
  // row's span ends and colours take floating-point work.
  const int W = target.width(), H = target.height();
  const float w = b.hx - b.lx, h = b.hy - b.ly;
  float r = std::clamp(item.cornerRadius, 0.0f, std::min(w, h) / 2);
  // A panel over the whole picture (a form's background) keeps square corners.
  if (b.lx <= 0 && b.ly <= 0 && b.hx >= W && b.hy >= H) r = 0;
  const float rim = std::min(w, h) >= 16 ? 2.0f : (std::min(w, h) >= 6 ? 1.0f : 0.0f);
  const float ri = std::max(0.0f, r - rim);
  const float shade = std::clamp(item.shade, 0.0f, 1.0f);
  int ry0 = std::max(clip.y0, static_cast<int>(std::ceil(b.ly - 0.5f)));
  int ry1 = std::min(clip.y1, static_cast<int>(std::ceil(b.hy - 0.5f)));
  const unsigned alpha = Byte(color.a);
  if (alpha == 0) return;
  uint8_t* px = target.data();
  // Half-width of the outline of a rounded rectangle (corner radius rad, inset by `in`) at row
  // centre cy; negative when the row misses it.
  auto halfSpan = [&](float cy, float in, float rad) {
    float top = b.hy - in, bottom = b.ly + in;
    if (cy < bottom || cy > top) return -1.0f;
    float half = w / 2 - in, dy = 0;
    if (cy > top - rad)
      dy = cy - (top - rad);
    else if (cy < bottom + rad)
      dy = bottom + rad - cy;
    if (dy > 0) half -= rad - std::sqrt(std::max(0.0f, rad * rad - dy * dy));
    return half;
  };
  const float mid = (b.lx + b.hx) / 2;
  for (int y = ry0; y < ry1; ++y) {
    float cy = y + 0.5f;
    float outer = halfSpan(cy, 0, r);
    if (outer <= 0) continue;
    float inner = rim > 0 ? halfSpan(cy, rim, ri) : outer;
    float light = 1 + shade * ((cy - b.ly) / h - 0.5f);
    const uint8_t fill[3] = {Byte(color.r * light), Byte(color.g * light), Byte(color.b * light)};
    const uint8_t edge[3] = {Byte(color.r * light * 0.72f), Byte(color.g * light * 0.72f),
                             Byte(color.b * light * 0.72f)};
    float left = mid - outer, right = mid + outer;
    int xl = static_cast<int>(std::floor(left)), xr = static_cast<int>(std::ceil(right)) - 1;
    // Pixels whose centres lie inside the inner outline take the fill, the others the rim.
    int fx0 = inner > 0 ? static_cast<int>(std::floor(mid - inner + 0.5f)) : 0;
    int fx1 = inner > 0 ? static_cast<int>(std::ceil(mid + inner - 0.5f)) : 0;
    uint8_t* row = px + static_cast<size_t>(H - 1 - y) * W * 4;
    auto put = [&](int x, unsigned a) {
      if (x < clip.x0 || x >= clip.x1 || a == 0) return;
      BlendByte(row + static_cast<size_t>(x) * 4, x >= fx0 && x < fx1 ? fill : edge, a);
    };
    if (xl == xr) {
      put(xl, static_cast<unsigned>(alpha * (right - left) + 0.5f));
      continue;
    }
    put(xl, static_cast<unsigned>(alpha * (xl + 1 - left) + 0.5f));
    put(xr, static_cast<unsigned>(alpha * (right - xr) + 0.5f));
    int s0 = std::max(clip.x0, xl + 1), s1 = std::min(clip.x1, xr);
    if (s0 >= s1) continue;
    // The rim, the fill and the rim again as three spans.
    const int a = std::clamp(fx0, s0, s1), e = std::clamp(fx1, a, s1);
    if (alpha == 255) {
      const uint8_t rimBytes[4] = {edge[0], edge[1], edge[2], 255}, fillBytes[4] = {fill[0], fill[1], fill[2], 255};
      FillSpan(row + static_cast<size_t>(s0) * 4, rimBytes, a - s0);
      FillSpan(row + static_cast<size_t>(a) * 4, fillBytes, e - a);
      FillSpan(row + static_cast<size_t>(e) * 4, rimBytes, s1 - e);
      continue;
    }
    BlendSpan(row + static_cast<size_t>(s0) * 4, edge, alpha, a - s0);
    BlendSpan(row + static_cast<size_t>(a) * 4, fill, alpha, e - a);
    BlendSpan(row + static_cast<size_t>(e) * 4, edge, alpha, s1 - e);
  }
}

void SoftwareRenderer::BlitMask(const TextMask& mask, int left, int top, Color color, const Clip& clip,
                                RasterImage& target) {
  // (left, top) is the mask's top-left corner in screen pixels (origin bottom-left).
  const int H = target.height(), W = target.width();
  uint8_t* px = target.data();
  const int mx0 = std::max(0, clip.x0 - left), mx1 = std::min(mask.width, clip.x1 - left);
  if (mx0 >= mx1) return;
  for (int my = 0; my < mask.height; ++my) {
    int sy = top - 1 - my;
    if (sy < clip.y0 || sy >= clip.y1) continue;
    uint8_t* d = px + (static_cast<size_t>(H - 1 - sy) * W + static_cast<size_t>(left + mx0)) * 4;
    const uint8_t* m = mask.alpha.data() + static_cast<size_t>(my) * mask.width;
    for (int mx = mx0; mx < mx1; ++mx, d += 4)
      if (m[mx]) Blend(d, color.r, color.g, color.b, color.a * kUnit[m[mx]]);
  }
}

void SoftwareRenderer::DrawText(const DrawItem& item, size_t slot, RasterImage& target, const Clip& band) {
  Clip clip = ClipOf(item, target, band);
  if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
  for (size_t r = placedFirst_[slot]; r < placedFirst_[slot + 1]; ++r) {
    const PlacedRun& run = placed_[r];
    if (run.turned())
      BlitTurnedMask(run, clip, target);
    else
      BlitMask(*run.mask, run.left, run.top, run.color, clip, target);
  }
}

void SoftwareRenderer::PlacedRun::Bounds(int& x0, int& y0, int& x1, int& y1) const {
  x0 = left;
  x1 = left + mask->width;
  y0 = top - mask->height;
  y1 = top;
  if (!turned()) return;
  float lx = std::numeric_limits<float>::max(), hx = std::numeric_limits<float>::lowest(), ly = lx, hy = hx;
  for (int k = 0; k < 4; ++k) {
    const float px = static_cast<float>(k & 1 ? x1 : x0) - centre.x,
                py = static_cast<float>(k & 2 ? y1 : y0) - centre.y;
    const float tx = centre.x + px * cos - py * sin, ty = centre.y + px * sin + py * cos;
    lx = std::min(lx, tx), hx = std::max(hx, tx), ly = std::min(ly, ty), hy = std::max(hy, ty);
  }
  x0 = static_cast<int>(std::floor(lx));
  x1 = static_cast<int>(std::ceil(hx));
  y0 = static_cast<int>(std::floor(ly));
  y1 = static_cast<int>(std::ceil(hy));
}

void SoftwareRenderer::BlitTurnedMask(const PlacedRun& run, const Clip& clip, RasterImage& target) {
  int bx0, by0, bx1, by1;
  run.Bounds(bx0, by0, bx1, by1);
  bx0 = std::max(bx0, clip.x0), bx1 = std::min(bx1, clip.x1);
  by0 = std::max(by0, clip.y0), by1 = std::min(by1, clip.y1);
  if (bx0 >= bx1 || by0 >= by1) return;
  const TextMask& mask = *run.mask;
  const int H = target.height(), W = target.width();
  uint8_t* px = target.data();
  // The upright mask's texel (mx, my) has its centre at (left + mx + 0.5, top - my - 0.5); each
  // covered pixel's centre is turned back upright about the centre and sampled bilinearly.
  auto texel = [&](int mx, int my) -> float {
    if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) return 0;
    return kUnit[mask.alpha[static_cast<size_t>(my) * mask.width + mx]];
  };
  for (int sy = by0; sy < by1; ++sy) {
    uint8_t* d = px + (static_cast<size_t>(H - 1 - sy) * W + static_cast<size_t>(bx0)) * 4;
    const float dy = sy + 0.5f - run.centre.y;
    for (int sx = bx0; sx < bx1; ++sx, d += 4) {
      const float dx = sx + 0.5f - run.centre.x;
      const float ux = run.centre.x + dx * run.cos + dy * run.sin, uy = run.centre.y - dx * run.sin + dy * run.cos;
      const float fx = ux - run.left - 0.5f, fy = run.top - uy - 0.5f;
      const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
      const float tx = fx - ix, ty = fy - iy;
      const float a = (texel(ix, iy) * (1 - tx) + texel(ix + 1, iy) * tx) * (1 - ty) +
                      (texel(ix, iy + 1) * (1 - tx) + texel(ix + 1, iy + 1) * tx) * ty;
      if (a > 0) Blend(d, run.color.r, run.color.g, run.color.b, run.color.a * a);
    }
  }
}

bool SoftwareRenderer::LayOutText(const DrawItem& item) {
  if (item.text.empty() || item.textColor.a <= 0) return false;
  int px = static_cast<int>(std::lround(item.fontSize));
  if (px < 1 || !fonts_.available()) return false;
  float rectW = item.wrap ? item.rectMax.x - item.rectMin.x : 0;

  // Lines: explicit breaks, then greedy wrapping at spaces (between characters for a line
  // without spaces) when a line is wider than the rect.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= item.text.size()) {
    size_t nl = item.text.find('\n', start);
    std::string line = item.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (rectW > 0 && fonts_.MeasureWidth(StripTags(line), px) > rectW && line.find(' ') != std::string::npos) {
      std::string cur;
      size_t p = 0;
      while (p <= line.size()) {
        size_t sp = line.find(' ', p);
        std::string word = line.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
        std::string tryLine = cur.empty() ? word : cur + " " + word;
        if (!cur.empty() && fonts_.MeasureWidth(StripTags(tryLine), px) > rectW) {
          lines.push_back(cur);
          cur = word;
        } else {
          cur = tryLine;
        }
        if (sp == std::string::npos) break;
        p = sp + 1;
      }
      lines.push_back(cur);
    } else if (rectW > 0 && line.find('<') == std::string::npos && fonts_.MeasureWidth(line, px) > rectW) {
      // No spaces (Chinese or Japanese text): break between characters.
      std::string cur;
      for (size_t p = 0; p < line.size();) {
        size_t q = p + 1;
        while (q < line.size() && (static_cast<unsigned char>(line[q]) & 0xC0) == 0x80) ++q;
        std::string next = cur + line.substr(p, q - p);
        if (!cur.empty() && fonts_.MeasureWidth(next, px) > rectW) {
          lines.push_back(cur);
          cur = line.substr(p, q - p);
        } else {
          cur = next;
        }
        p = q;
      }
      lines.push_back(cur);
    } else {
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }

  int lineH = fonts_.LineHeight(px);
  int totalH = lineH * static_cast<int>(lines.size());
  int col = std::clamp(item.alignment, 0, 8) % 3, rowAlign = std::clamp(item.alignment, 0, 8) / 3;
  float top;
  if (rowAlign == 0)
    top = item.rectMax.y;
  else if (rowAlign == 1)
    top = (item.rectMin.y + item.rectMax.y) * 0.5f + totalH * 0.5f;
  else
    top = item.rectMin.y + totalH;
  for (size_t li = 0; li < lines.size(); ++li) {
    auto runs = ParseRuns(lines[li], item.textColor);
    if (!item.look.identity())
      for (auto& r : runs) r.color = item.look.Apply(r.color);
    int lineW = 0;
    for (auto& r : runs) lineW += fonts_.MeasureWidth(r.text, px);
    float left;
    if (col == 0)
      left = item.rectMin.x;
    else if (col == 1)
      left = (item.rectMin.x + item.rectMax.x) * 0.5f - lineW * 0.5f;
    else
      left = item.rectMax.x - lineW;
    int x = static_cast<int>(std::lround(left));
    int y = static_cast<int>(std::lround(top)) - lineH * static_cast<int>(li);
    for (auto& r : runs) {
      if (const TextMask* m = fonts_.Render(r.text, px)) {
        PlacedRun run{m, x, y - m->top, r.color};
        if (item.angle != 0) {
          const float a = item.angle * 3.14159265f / 180.0f;
          run.sin = std::sin(a);
          run.cos = std::cos(a);
          run.centre = (item.rectMin + item.rectMax) * 0.5f;
        }
        placed_.push_back(run);
      }
      x += fonts_.MeasureWidth(r.text, px);
    }
  }
  return true;
}

}  // namespace engine

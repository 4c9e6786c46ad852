// General triangles drawn by the software renderer beside a slow reference that takes every
// pixel on its own with the renderer's own float arithmetic (its edge functions, interpolation
// and source-over blend written out plainly): meshes of corner colours, opaque and see-through,
// one-colour triangles and rectangles, turned stand-in sprites with their rims, turned pictures
// in tinted corners, across each side of the image and in clip rectangles, and the items the
// fast paths must leave to the plain one (material looks, colours out of range). On one thread
// and in strips on four, the picture must be the reference's byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// The renderer's clear colour and the reference image's starting fill must be the same, so both
// are taken from here; otherwise each pixel no item covers would differ.
constexpr Color32 kBackground{20, 40, 60, 255};
// The positions in the cases below are picked against this size: a fan about {290, 390}, for
// instance, runs off the right and the top. Changing either number changes which sides the shapes
// cross.
constexpr int kWidth = 300, kHeight = 400;

// The renderer's float source-over, as it has always been written.
void ReferenceBlend(uint8_t* d, float r, float g, float b, float a) {
  // Alpha of zero or less leaves all four bytes alone, and alpha of one or more overwrites them,
  // so the mixing below only meets alphas strictly in between.
  if (a <= 0.0f) return;
  if (a >= 1.0f) {
    // Adding 0.5 before the cast, which truncates, rounds to nearest: 0.5 becomes 127.5, then 128.
    // The clamp comes first because a float outside the byte's range has no defined conversion.
    d[0] = static_cast<uint8_t>(std::clamp(r, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[1] = static_cast<uint8_t>(std::clamp(g, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[2] = static_cast<uint8_t>(std::clamp(b, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[3] = 255;
    return;
  }
  const float ia = 1.0f - a;
  // Mixes one channel, with the source scaled to 0..255 and the old byte used as it is. A source
  // of 1.0 at alpha 0.5 over a byte of 60 gives 127.5 + 30 + 0.5 = 158. The order of these float
  // operations is part of the expected result, since a different rounding can change the byte.
  auto mix = [&](uint8_t dst, float src) {
    const float v = std::clamp(src, 0.0f, 1.0f) * 255.0f * a + dst * ia;
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
  };
  d[0] = mix(d[0], r);
  d[1] = mix(d[1], g);
  d[2] = mix(d[2], b);
  // Alpha is not weighted by itself as the colours are: the source adds its full alpha and the old
  // value keeps its share, so an opaque pixel stays at 255.
  d[3] = static_cast<uint8_t>(std::clamp(a * 255.0f + d[3] * ia + 0.5f, 0.0f, 255.0f));
}

void ReferenceBlend(uint8_t* d, const Color& c) { ReferenceBlend(d, c.r, c.g, c.b, c.a); }

Color Clamped(const Color& c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

// One item drawn pixel by pixel: the rectangle rule for an upright one-colour quad, else each
// triangle's pixel centres inside its three edges (a pixel on an edge belongs to one side only).
void DrawReference(const DrawItem& item, RasterImage& img) {
  const auto& vs = item.vertices;
  const int W = img.width(), H = img.height();
  int cx0 = 0, cy0 = 0, cx1 = W, cy1 = H;
  // The clip rectangle counts only when its minimum does not exceed its maximum on both axes;
  // otherwise the whole image is open to the item.
  if (item.clipMin.x <= item.clipMax.x && item.clipMin.y <= item.clipMax.y) {
    // Subtracting a half and rounding up gives the first pixel whose centre is at or past the
    // bound. A clip from 40.3 to 251.2 gives 40 and 251, and as the upper one is exclusive the
    // last column is 250, with its centre at 250.5.
    cx0 = std::max(cx0, static_cast<int>(std::ceil(item.clipMin.x - 0.5f)));
    cy0 = std::max(cy0, static_cast<int>(std::ceil(item.clipMin.y - 0.5f)));
    cx1 = std::min(cx1, static_cast<int>(std::ceil(item.clipMax.x - 0.5f)));
    cy1 = std::min(cy1, static_cast<int>(std::ceil(item.clipMax.y - 0.5f)));
  }
  // Item coordinates have y growing upwards while the image bytes start with the top row, so y = 0
  // lands in the last row. Each pixel takes four bytes.
  auto pixel = [&](int x, int y) { return img.data() + (static_cast<size_t>(H - 1 - y) * W + x) * 4; };
  const auto* tex = static_cast<const Texture2D*>(item.texture);
  // A texture wins over a sprite name: an item with both is drawn as a picture, with no name
  // colour and no rim.
  const bool isSprite = !item.sprite.empty() && !tex, hasLook = !item.look.identity();
  const Color base = isSprite ? SoftwareRenderer::SpriteColor(item.sprite).ToColor() : Color::White();
  float rimU = -1, rimV = -1;
  // Turns the two-pixel rim into texture coordinates, taking the width from corner 0 to corner 3
  // and the height from corner 0 to corner 1, the order TurnedQuad builds. A 120 pixel width gives
  // 2 / 120. If either side is under 8 pixels both values stay at -1, which the later tests read
  // as no rim.
  if (isSprite && vs.size() == 4) {
    const float w = glm::length(vs[3].position - vs[0].position), h = glm::length(vs[1].position - vs[0].position);
    if (w >= 8 && h >= 8) rimU = 2.0f / w, rimV = 2.0f / h;
  }
  auto looked = [&](Color c) { return hasLook ? item.look.Apply(c) : c; };
  const bool oneColor = std::all_of(vs.begin(), vs.end(), [&](const DrawVertex& v) { return v.color == vs[0].color; });
  // Accepts a quad whose first side runs up or across, in either direction. The comparison is
  // exact, so a quad turned by the slightest angle goes to the triangle rule. It reads four
  // vertices, so the size must be checked before it is called.
  auto upright = [&] {
    const Vector2 &p0 = vs[0].position, &p1 = vs[1].position, &p2 = vs[2].position, &p3 = vs[3].position;
    return (p0.x == p1.x && p2.x == p3.x && p0.y == p3.y && p1.y == p2.y) ||
           (p0.y == p1.y && p2.y == p3.y && p0.x == p3.x && p1.x == p2.x);
  };
  if (vs.size() == 4 && item.indices == std::vector<uint32_t>{0, 1, 2, 0, 2, 3} && !tex && oneColor && upright()) {
    const Vector2 &p0 = vs[0].position, &p2 = vs[2].position;
    const float lx = std::min(p0.x, p2.x), hx = std::max(p0.x, p2.x), ly = std::min(p0.y, p2.y),
                hy = std::max(p0.y, p2.y);
    const Color fill = vs[0].color * base, rim{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a};
    for (int y = cy0; y < cy1; ++y)
      for (int x = cx0; x < cx1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        // Left and bottom bounds are inside, right and top are outside, so rectangles sharing a
        // side never both paint a pixel. With sides at -20 and 70 the last column is 69, whose
        // centre is 69.5.
        if (px < lx || px >= hx || py < ly || py >= hy) continue;
        // Here the rim is measured in pixels from each side, without texture coordinates. With the
        // right side at 70, centres 69.5 and 68.5 are on the rim and 67.5 is not.
        const bool onRim = rimU > 0 && (px - lx < 2.0f || hx - px < 2.0f || py - ly < 2.0f || hy - py < 2.0f);
        ReferenceBlend(pixel(x, y), looked(onRim ? rim : fill));
      }
    return;
  }
  // Positions become integers in 1/256 pixel, rounded to nearest: 3.3 becomes 845. The clamp to a
  // million pixels keeps the edge products, below about 6e17, well inside 64 bits, so the inside
  // tests are exact.
  auto fix = [](float v) { return static_cast<int64_t>(std::llround(std::clamp(v, -1.0e6f, 1.0e6f) * 256.0f)); };
  // Twice the signed area of the triangle made by the edge and the point q; with y upwards it is
  // positive when q lies to the left of the edge's direction.
  auto edge = [](int64_t px0, int64_t py0, int64_t px1, int64_t py1, int64_t qx, int64_t qy) {
    return (px1 - px0) * (qy - py0) - (py1 - py0) * (qx - px0);
  };
  // Reversing an edge reverses the answer, so two triangles that share an edge, each running it
  // the other way, give a centre exactly on it to just one of them. A triangle owns its right-hand
  // and flat bottom edges, whereas the rectangle rule above keeps the left side, so the two rules
  // are not interchangeable.
  auto owns = [](int64_t dx, int64_t dy) { return dy > 0 || (dy == 0 && dx > 0); };
  // Needed for the clear-texel shortcut below. Zero alpha times a finite tint is zero and draws
  // nothing, but zero times infinity is not a number, and the blend would not return early on
  // that.
  const bool finite = std::all_of(vs.begin(), vs.end(), [](const DrawVertex& v) {
    return std::isfinite(v.color.r) && std::isfinite(v.color.g) && std::isfinite(v.color.b) && std::isfinite(v.color.a);
  });
  for (size_t t = 0; t + 2 < item.indices.size(); t += 3) {
    const DrawVertex *a = &vs[item.indices[t]], *b = &vs[item.indices[t + 1]], *c = &vs[item.indices[t + 2]];
    int64_t ax = fix(a->position.x), ay = fix(a->position.y), bx = fix(b->position.x), by = fix(b->position.y);
    int64_t cx = fix(c->position.x), cy = fix(c->position.y);
    int64_t area = edge(ax, ay, bx, by, cx, cy);
    // A triangle with no area covers nothing and would make the division for `inv` one by zero.
    if (area == 0) continue;
    // Brings both windings to one, so that inside means all three edge values are zero or more.
    // The vertex pointers must swap along with the fixed-point corners, or colours would go to the
    // wrong corner. TurnedQuad's triangles come through here; Fan's do not.
    if (area < 0) {
      std::swap(b, c);
      std::swap(bx, cx);
      std::swap(by, cy);
      area = -area;
    }
    // Each edge is numbered after the corner it faces, so w0 over the area is the weight of `a`.
    // These must be worked out after the swap, because they depend on edge direction.
    const bool own0 = owns(cx - bx, cy - by), own1 = owns(ax - cx, ay - cy), own2 = owns(bx - ax, by - ay);
    const float inv = static_cast<float>(1.0 / static_cast<double>(area));
    // How much w0 and w1 change when x moves by one whole pixel, which is 256 units. They feed the
    // texture coordinate steps below.
    const int64_t ex0 = -(cy - by) * 256, ex1 = -(ay - cy) * 256;
    const bool flat = a->color == b->color && b->color == c->color && !tex;
    const Color flatColor = Clamped(looked(a->color * base));
    const Color flatRim = Clamped(looked(
        {(a->color * base).r * 0.6f, (a->color * base).g * 0.6f, (a->color * base).b * 0.6f, (a->color * base).a}));
    // A one-colour triangle's rim is found from texture coordinates stepped along the row from
    // its first pixel inside the three edges, one float add per pixel.
    const float du = ((a->uv.x - c->uv.x) * ex0 + (b->uv.x - c->uv.x) * ex1) * inv;
    const float dv = ((a->uv.y - c->uv.y) * ex0 + (b->uv.y - c->uv.y) * ex1) * inv;
    for (int y = cy0; y < cy1; ++y) {
      // Stepping starts afresh on each row, so rounding from the repeated adds builds up along one
      // row only and does not depend on which rows came before.
      bool started = false;
      float su = 0, sv = 0;
      for (int x = cx0; x < cx1; ++x) {
        // The pixel's centre in the same 1/256 units as the corners: x = 3 gives 896, which is 3.5
        // pixels.
        const int64_t qx = static_cast<int64_t>(x) * 256 + 128, qy = static_cast<int64_t>(y) * 256 + 128;
        const int64_t w0 = edge(bx, by, cx, cy, qx, qy), w1 = edge(cx, cy, ax, ay, qx, qy),
                      w2 = edge(ax, ay, bx, by, qx, qy);
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        // The third weight is what the other two leave of one, not w2 times `inv`. The two can
        // differ in the last bits, enough to change a rounded byte, so w2 serves the inside tests
        // alone.
        const float l0 = static_cast<float>(w0) * inv, l1 = static_cast<float>(w1) * inv, l2 = 1.0f - l0 - l1;
        if (!started) {
          started = true;
          su = c->uv.x + (a->uv.x - c->uv.x) * l0 + (b->uv.x - c->uv.x) * l1;
          sv = c->uv.y + (a->uv.y - c->uv.y) * l0 + (b->uv.y - c->uv.y) * l1;
        } else {
          su += du;
          sv += dv;
        }
        // Ownership is tested only after the step above. A pixel on an edge that belongs to the
        // neighbour still starts or advances the stepped coordinates; testing it earlier would
        // move the starting point and could shift a rim pixel.
        if ((w0 == 0 && !own0) || (w1 == 0 && !own1) || (w2 == 0 && !own2)) continue;
        uint8_t* d = pixel(x, y);
        if (flat) {
          const bool onRim = rimU > 0 && (su < rimU || su > 1 - rimU || sv < rimV || sv > 1 - rimV);
          ReferenceBlend(d, onRim ? flatRim : flatColor);
          continue;
        }
        // Unlike the stepped pair used for flat triangles, these coordinates are computed anew at
        // each pixel, and written as a plain weighted sum. The two forms round differently, so
        // they should not be merged.
        const float u = a->uv.x * l0 + b->uv.x * l1 + c->uv.x * l2, v = a->uv.y * l0 + b->uv.y * l1 + c->uv.y * l2;
        Color col{
            a->color.r * l0 + b->color.r * l1 + c->color.r * l2, a->color.g * l0 + b->color.g * l1 + c->color.g * l2,
            a->color.b * l0 + b->color.b * l1 + c->color.b * l2, a->color.a * l0 + b->color.a * l1 + c->color.a * l2};
        if (tex) {
          const int tw = tex->width(), th = tex->height();
          // C++ gives a negative remainder for a negative index, hence the added size: -1 in a
          // width of 7 becomes 6. Without repeat the index stops at the border, so u = 1 in a
          // width of 13 picks texel 12, not 13.
          auto wrap = [&](int i, int size) {
            if (tex->wrapMode == TextureWrapMode::Repeat) return (i % size + size) % size;
            return std::clamp(i, 0, size - 1);
          };
          // Flooring before the cast matters for negative coordinates: -0.3 must become -1,
          // whereas a bare cast would give 0 and make texel 0 cover twice its span.
          const int tx = wrap(static_cast<int>(std::floor(u * tw)), tw),
                    ty = wrap(static_cast<int>(std::floor(v * th)), th);
          const Color32 smp = tex->uploaded()[static_cast<size_t>(ty) * tw + tx];
          // With a look the clear texel is not skipped, because the look is applied to the
          // finished colour and has to see it.
          if (smp.a == 0 && !hasLook && finite) continue;
          col = col * smp.ToColor();
        } else if (isSprite) {
          col = col * base;
          if (rimU > 0 && (u < rimU || u > 1 - rimU || v < rimV || v > 1 - rimV))
            col = {col.r * 0.6f, col.g * 0.6f, col.b * 0.6f, col.a};
        }
        // The look comes last, after tint, texel and rim darkening. The colour may still be out of
        // range here; the blend does the clamping.
        ReferenceBlend(d, looked(col));
      }
    }
  }
}

// A picture of w x h texels: clear, half-transparent and opaque texels in a pattern.
std::shared_ptr<Texture2D> Pattern(int w, int h) {
  auto tex = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Along the first row the kinds run 0, 2, 4, 1, 3: clear, alpha 40, opaque, alpha 128,
      // opaque. Neighbouring texels therefore differ in opacity, and a lookup that is off by one
      // shows up.
      const int kind = (x * 7 + y * 3) % 5;
      const float a = kind == 0 ? 0.0f : kind == 1 ? 128 / 255.0f : kind == 2 ? 40 / 255.0f : 1.0f;
      tex->SetPixel(x, y, Color((x * 37 % 256) / 255.0f, (y * 53 % 256) / 255.0f, ((x + y) * 29 % 256) / 255.0f, a));
    }
  tex->Apply();
  return tex;
}

DrawItem Triangles(std::vector<DrawVertex> vertices, std::vector<uint32_t> indices) {
  DrawItem item;
  item.vertices = std::move(vertices);
  item.indices = std::move(indices);
  return item;
}

// A quad turned by `angle` about its centre (corners bottom-left, top-left, top-right,
// bottom-right before turning), texture coordinates 0..1 over it.
DrawItem TurnedQuad(Vector2 centre, float halfW, float halfH, float angle, const std::array<Color, 4>& colors) {
  // Corners, texture coordinates and indices share one order. Corner 0 to 3 must stay the width
  // and 0 to 1 the height, since the rim size is taken from those sides. The angle is in radians,
  // anticlockwise.
  const Vector2 local[4] = {{-halfW, -halfH}, {-halfW, halfH}, {halfW, halfH}, {halfW, -halfH}};
  const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::vector<DrawVertex> vs;
  for (int i = 0; i < 4; ++i)
    vs.push_back({centre + Vector2(local[i].x * std::cos(angle) - local[i].y * std::sin(angle),
                                   local[i].x * std::sin(angle) + local[i].y * std::cos(angle)),
                  colors[i], uv[i]});
  return Triangles(std::move(vs), {0, 1, 2, 0, 2, 3});
}

// A fan of triangles about `centre` whose rim corners take colours in turn.
DrawItem Fan(Vector2 centre, float radius, int sides, const std::vector<Color>& colors, const Color& middle) {
  // Vertex 0 is the centre and the rim corners follow from 1. `colors` must not be empty, as its
  // size is used as a divisor. With a single colour equal to `middle`, each triangle is flat;
  // otherwise colours are interpolated.
  std::vector<DrawVertex> vs{{centre, middle, {0.5f, 0.5f}}};
  std::vector<uint32_t> indices;
  for (int i = 0; i < sides; ++i) {
    const float t = 6.2831853f * i / sides + 0.3f;
    vs.push_back({centre + Vector2(radius * std::cos(t), radius * 0.8f * std::sin(t)), colors[i % colors.size()], {}});
    // The remainder closes the fan: with 7 sides the last triangle is 0, 7, 1.
    indices.insert(indices.end(), {0u, static_cast<uint32_t>(1 + i), static_cast<uint32_t>(1 + (i + 1) % sides)});
  }
  return Triangles(std::move(vs), std::move(indices));
}

// Under every case: a mesh of corner colours over the whole image, so blends meet pixels of
// many colours.
DrawItem Backdrop() {
  // All four corners lie outside the 300 by 400 image, so the mesh reaches each pixel.
  return Triangles({{{-20, -30}, {0.9f, 0.1f, 0.3f, 1}, {}},
                    {{-10, 430}, {0.1f, 0.8f, 0.2f, 1}, {}},
                    {{320, 420}, {0.2f, 0.3f, 0.95f, 1}, {}},
                    {{310, -15}, {0.7f, 0.7f, 0.1f, 1}, {}}},
                   {0, 1, 2, 0, 2, 3});
}

// Items are in drawing order, and Backdrop() has to be the first, because ExpectReference ends by
// comparing the picture with the backdrop alone.
struct Case {
  const char* name;
  std::vector<DrawItem> items;
};

// Builds the list and the reference picture from the same items in one pass, then renders the list
// with each thread count and compares all pixels.
void ExpectReference(const Case& c) {
  SCOPED_TRACE(c.name);
  DrawList list;
  RasterImage want(kWidth, kHeight, kBackground);
  int64_t order = 0;
  for (const DrawItem& item : c.items) {
    DrawItem& added = list.Add(item);
    // The reference paints items in vector order, so the list gets rising order numbers to ask for
    // the same sequence.
    added.order = order++;
    DrawReference(item, want);
  }
  for (int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    // A new renderer for each thread count means the first frame starts with nothing kept from the
    // other run. The image is reused for the second frame, so anything left over from the first
    // would show as a difference.
    SoftwareRenderer r;
    r.threads = threads;
    RasterImage got(kWidth, kHeight);
    // Twice: textured triangles keep their texel runs from the second picture on.
    for (int frame = 0; frame < 2; ++frame) {
      r.Render(list, got, kBackground);
      // Counts each differing pixel but prints only the first three, so a broken path does not
      // flood the log; the total appears in the check after the loops.
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          if (got.AtScreen(x, y) != want.AtScreen(x, y) && ++wrong <= 3) {
            const Color32 g = got.AtScreen(x, y), w = want.AtScreen(x, y);
            ADD_FAILURE() << "frame " << frame << " pixel " << x << "," << y << ": " << int(g.r) << " " << int(g.g)
                          << " " << int(g.b) << " " << int(g.a) << " for " << int(w.r) << " " << int(w.g) << " "
                          << int(w.b) << " " << int(w.a);
          }
      EXPECT_EQ(wrong, 0) << "frame " << frame;
    }
  }
  // The case draws something over the backdrop.
  RasterImage backdrop(kWidth, kHeight, kBackground);
  DrawReference(Backdrop(), backdrop);
  // Guards against an empty comparison: a case whose shapes all missed the image would match the
  // reference without testing anything.
  EXPECT_NE(want.bytes(), backdrop.bytes());
}

TEST(TriangleDraw, MeshesOfCornerColoursMatchTheReference) {
  const std::vector<Color> opaque{
      {1, 0.2f, 0.1f, 1}, {0.1f, 0.9f, 0.3f, 1}, {0.2f, 0.4f, 1, 1}, {0.95f, 0.9f, 0.05f, 1}};
  // Alphas of 0, in between and past 1 (clamped), so one group of four pixels holds all three.
  const std::vector<Color> seeThrough{
      {1, 0.2f, 0.1f, 0}, {0.1f, 0.9f, 0.3f, 0.35f}, {0.2f, 0.4f, 1, 1.4f}, {0.9f, 0.9f, 0.9f, 0.8f}};
  // Channels past 0..1 (clamped before the blend), one corner clear.
  const std::vector<Color> outside{{1.6f, -0.4f, 0.5f, 1}, {-0.2f, 1.3f, 2.0f, 0.6f}, {0.5f, 0.5f, -1.0f, 0.0f}};
  // Takes the item by value, so the clip is set on a copy and the caller can pass a fresh Fan
  // straight in.
  auto clipped = [](DrawItem item, Vector2 lo, Vector2 hi) {
    item.clipMin = lo;
    item.clipMax = hi;
    return item;
  };
  const Case cases[] = {
      {"opaque, inside", {Backdrop(), Fan({150, 200}, 120, 7, opaque, {1, 1, 1, 1})}},
      {"opaque, past the left side and the bottom", {Backdrop(), Fan({10, 15}, 140, 9, opaque, {0.5f, 0.5f, 0.5f, 1})}},
      {"opaque, past the right side and the top", {Backdrop(), Fan({290, 390}, 150, 6, opaque, {0, 0, 0, 1})}},
      {"see-through, inside", {Backdrop(), Fan({150, 200}, 130, 8, seeThrough, {0.3f, 0.6f, 0.9f, 0.5f})}},
      {"see-through, past every side", {Backdrop(), Fan({150, 200}, 260, 5, seeThrough, {1, 1, 1, 0.7f})}},
      {"channels out of range", {Backdrop(), Fan({140, 210}, 125, 11, outside, {0.2f, 0.2f, 0.2f, 0.9f})}},
      {"in a clip rectangle",
       {Backdrop(), clipped(Fan({150, 200}, 140, 7, seeThrough, {1, 0.5f, 0, 1}), {40.3f, 70.6f}, {251.2f, 300.5f})}},
      {"thin slivers",
       {Backdrop(), Triangles({{{3.3f, 5}, opaque[0], {}},
                               {{296, 7.9f}, opaque[1], {}},
                               {{150, 9.2f}, opaque[2], {}},
                               {{5, 20}, seeThrough[1], {}},
                               {{6.5f, 390}, seeThrough[2], {}},
                               {{8.1f, 200}, seeThrough[3], {}}},
                              {0, 1, 2, 3, 4, 5})}},
  };
  for (const Case& c : cases) ExpectReference(c);
}

TEST(TriangleDraw, OneColourTrianglesAndRectanglesMatchTheReference) {
  // The list lives only inside the lambda. Its plain return type makes a copy of the item before
  // the list is destroyed, so it must not be changed to return a reference.
  auto rect = [](float lx, float ly, float w, float h, const Color& color) {
    const Vector2 corners[4] = {{lx, ly}, {lx, ly + h}, {lx + w, ly + h}, {lx + w, ly}};
    DrawList one;
    return one.AddQuad(corners, color, 0, 0);
  };
  // The clip cuts the left, right and top, while the bottom stays the rectangle's own: columns 60
  // to 179 and rows 41 to 260 are painted.
  DrawItem clippedRect = rect(30.2f, 40.7f, 200, 250, {0.2f, 0.9f, 0.4f, 0.45f});
  clippedRect.clipMin = {60.5f, 35};
  clippedRect.clipMax = {180.2f, 260.7f};
  const Case cases[] = {
      {"see-through triangles",
       {Backdrop(), Fan({150, 200}, 120, 6, {{0.8f, 0.3f, 0.1f, 0.6f}}, {0.8f, 0.3f, 0.1f, 0.6f})}},
      {"nearly clear and nearly opaque",
       {Backdrop(), Fan({100, 150}, 90, 5, {{0.1f, 0.2f, 0.9f, 0.01f}}, {0.1f, 0.2f, 0.9f, 0.01f}),
        Fan({200, 260}, 90, 5, {{0.9f, 0.8f, 0.1f, 0.995f}}, {0.9f, 0.8f, 0.1f, 0.995f})}},
      {"clear and past opaque",
       {Backdrop(), Fan({100, 150}, 90, 5, {{1, 1, 1, 0}}, {1, 1, 1, 0}),
        Fan({200, 260}, 90, 5, {{0.3f, 1.5f, -0.5f, 2}}, {0.3f, 1.5f, -0.5f, 2})}},
      {"see-through rectangles across the sides",
       {Backdrop(), rect(-20, 100, 90, 60, {1, 0, 0, 0.5f}), rect(250, 30, 90, 80, {0, 1, 0, 0.3f}),
        rect(90, -15, 50, 40, {0, 0, 1, 0.7f}), rect(120, 370, 7, 50, {1, 1, 0, 0.2f})}},
      {"a see-through rectangle in a clip rectangle", {Backdrop(), clippedRect}},
  };
  for (const Case& c : cases) ExpectReference(c);
}

TEST(TriangleDraw, TurnedStandInSpritesMatchTheReference) {
  // Sprites without a picture, turned: a fill in the name's colour and a darker rim two pixels
  // wide, from large to smaller than the rim allows, crossing each side of the image.
  struct Turned {
    Vector2 centre;
    float halfW, halfH, angle, alpha;
  };
  // The sprite with half sizes of 3 is 6 pixels wide and gets no rim; the one 4 by 9 sits at about
  // the 8 pixel limit, measured from its turned corners.
  const Turned sprites[] = {
      {{150, 200}, 60, 40, 0.4f, 1},    {{40, 60}, 30, 30, 2.2f, 1},     {{280, 380}, 45, 25, 4.0f, 1},
      {{150, 5}, 20, 35, 5.5f, 1},      {{5, 300}, 50, 20, 1.0f, 1},     {{295, 150}, 35, 35, 0.8f, 1},
      {{100, 300}, 3, 3, 0.6f, 1},      {{200, 100}, 5, 12, 2.9f, 1},    {{120, 120}, 110, 90, 0.05f, 1},
      {{160, 250}, 50, 30, 1.3f, 0.5f}, {{60, 200}, 25, 25, 3.5f, 0.8f}, {{250, 60}, 4, 9, 0.2f, 0.6f},
  };
  std::vector<DrawItem> items{Backdrop()};
  // White corners leave the fill to the name's colour, with the corner alpha scaling it. Each name
  // carries the current item count, so the sprites have different names. All share one picture and
  // later ones blend over earlier ones where they overlap.
  for (const auto& s : sprites) {
    const Color c{1, 1, 1, s.alpha};
    DrawItem item = TurnedQuad(s.centre, s.halfW, s.halfH, s.angle, {c, c, c, c});
    item.sprite = "stand_in_" + std::to_string(items.size());
    items.push_back(item);
  }
  ExpectReference({"opaque and see-through", items});
  // Corners of their own colours: every pixel interpolated, then the rim.
  DrawItem shaded = TurnedQuad({150, 200}, 70, 50, 0.7f, {{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.6f}, {1, 1, 1, 1}}});
  shaded.sprite = "shaded";
  ExpectReference({"shaded corners", {Backdrop(), shaded}});
}

TEST(TriangleDraw, TurnedPicturesInTintedCornersMatchTheReference) {
  auto tex = Pattern(13, 11);
  auto repeated = Pattern(7, 9);
  repeated->wrapMode = TextureWrapMode::Repeat;
  const std::array<Color, 4> tinted{{{1, 0.5f, 0.5f, 1}, {0.5f, 1, 0.5f, 0.8f}, {0.6f, 0.6f, 1, 1}, {1, 1, 1, 0.4f}}};
  const std::array<Color, 4> white{{Color::White(), Color::White(), Color::White(), Color::White()}};
  // The item holds a bare pointer, so the textures must outlive the ExpectReference calls; the
  // shared pointers at the top of the test see to that.
  auto picture = [](DrawItem item, const Texture2D& t) {
    item.texture = &t;
    return item;
  };
  DrawItem tiled = picture(TurnedQuad({150, 200}, 120, 90, 0.3f, tinted), *repeated);
  // Stretches the coordinates from 0..1 to -1..2, three repeats each way, so wrapping is tested
  // below zero as well as above one.
  for (auto& v : tiled.vertices) v.uv = v.uv * 3.0f - Vector2(1, 1);
  const Case cases[] = {
      {"tinted, inside", {Backdrop(), picture(TurnedQuad({150, 200}, 80, 60, 0.5f, tinted), *tex)}},
      {"tinted, past the left side and the top",
       {Backdrop(), picture(TurnedQuad({20, 370}, 90, 70, 2.0f, tinted), *tex)}},
      {"tinted, past the right side and the bottom",
       {Backdrop(), picture(TurnedQuad({280, 20}, 70, 80, 4.4f, tinted), *tex)}},
      {"tinted, repeated", {Backdrop(), tiled}},
      {"white corners", {Backdrop(), picture(TurnedQuad({150, 200}, 100, 70, 1.1f, white), *tex)}},
  };
  for (const Case& c : cases) ExpectReference(c);
}

TEST(TriangleDraw, ItemsTheFastPathsLeaveAloneMatchTheReference) {
  // A material look, and colours too large to interpolate in lanes, take the plain path.
  auto tex = Pattern(13, 11);
  const std::vector<Color> corners{{1, 0.2f, 0.1f, 1}, {0.1f, 0.9f, 0.3f, 0.5f}, {0.2f, 0.4f, 1, 1}};
  // Three different corner colours keep these triangles off the flat branch, so the look is
  // applied to a newly interpolated colour at each pixel.
  DrawItem looked = Fan({150, 200}, 120, 7, corners, {1, 1, 1, 1});
  looked.look.tint = {0.5f, 1, 0.8f, 1};
  looked.look.gray = true;
  looked.look.alpha = 0.7f;
  DrawItem lookedPicture =
      TurnedQuad({150, 200}, 80, 60, 0.5f, {{Color::White(), Color::White(), Color::White(), Color::White()}});
  lookedPicture.texture = tex.get();
  // The picture has clear texels, and an item with a look may not skip them, so this case also
  // covers that exception.
  lookedPicture.look.fill = 0.4f;
  lookedPicture.look.fillColor = {1, 0, 0, 1};
  DrawItem lookedSprite =
      TurnedQuad({150, 200}, 60, 40, 0.9f, {{Color::White(), Color::White(), Color::White(), Color::White()}});
  lookedSprite.sprite = "looked";
  lookedSprite.look.alpha = 0.5f;
  const Case cases[] = {
      {"a mesh with a look", {Backdrop(), looked}},
      {"a picture with a look", {Backdrop(), lookedPicture}},
      {"a sprite with a look", {Backdrop(), lookedSprite}},
      {"colours too large",
       {Backdrop(), Fan({150, 200}, 120, 5, {{2e20f, 0.5f, -3e20f, 1}, {0.3f, 1e20f, 0.2f, 0.5f}}, {1, 1, 1, 1})}},
  };
  for (const Case& c : cases) ExpectReference(c);
}

}  // namespace

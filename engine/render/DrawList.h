#pragma once
// What one frame draws, in screen pixels (origin bottom-left), back to front. The scene's
// renderers and the UI's graphics add items; the software renderer and the window rasterise them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MaterialLook.h"

namespace engine {

struct DrawVertex {
  Vector2 position{0, 0};
  Color color = Color::White();
  Vector2 uv{0, 0};
};

struct DrawItem {
  enum class Kind { Triangles, Text };
  Kind kind = Kind::Triangles;
  // Ordering: items are drawn by (layer, order) ascending, ties in the order added.
  int64_t layer = 0;
  int64_t order = 0;
  // Triangles: vertices and index triples.
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  // A sprite name for the triangles: drawn from its picture when its atlas gives one, else as a
  // shape in a colour derived from the name (never with the name itself). Empty: plain vertex
  // colours.
  std::string sprite;
  const void* texture = nullptr;  // a run-time texture or a picture (engine::Texture2D) when set
  // The material's looks, applied to the final colour (vertex colour x sprite colour x texture).
  MaterialLook look;
  // A UI panel: an axis-aligned quad without a texture is drawn with rounded corners (radius in
  // screen pixels), a soft vertical shade and a darker rim; a named one takes its colour from the
  // panel palette.
  bool panel = false;
  float cornerRadius = 0;
  float shade = 0;
  // Text: drawn in the rectangle [rectMin, rectMax] with the packaged font, turned by `angle`
  // degrees (counter-clockwise) about the rectangle's centre.
  std::string text;
  Vector2 rectMin{0, 0}, rectMax{0, 0};
  float angle = 0;
  float fontSize = 24;
  Color textColor = Color::White();
  int alignment = 4;  // 0..8: upper-left, upper-centre, ... lower-right (row-major), 4 = centre
  // Lines wider than the rectangle wrap; a run the UI text has laid out already is one line.
  bool wrap = true;
  // Clip rectangle in screen pixels; empty (min > max) means none.
  Vector2 clipMin{1, 1}, clipMax{0, 0};
};

class DrawList {
 public:
  std::vector<DrawItem>& items() { return items_; }
  const std::vector<DrawItem>& items() const { return items_; }
  // Empties the list; the items' buffers are kept for ReuseStorage().
  void Clear();
  // Gives a new item (its buffers empty) the vertex, index and text buffers of an item of the
  // list before it was cleared, when one is left, so that filling it need not allocate.
  void ReuseStorage(DrawItem& item);
  DrawItem& Add(DrawItem item) {
    items_.push_back(std::move(item));
    return items_.back();
  }
  // A filled quad from four corners (bottom-left, top-left, top-right, bottom-right).
  DrawItem& AddQuad(const Vector2 corners[4], const Color& color, int64_t layer, int64_t order,
                    const std::string& sprite = "");
  // Every item as text, one line each, in list order: every field, numbers exactly, textures by
  // name, size and first appearance, so that two builds' frames can be compared line by line.
  std::string Describe() const;
  // Keeps an object (a texture the items point at) alive until the list is cleared.
  void Keep(std::shared_ptr<const void> object) { keep_.push_back(std::move(object)); }

 private:
  std::vector<DrawItem> items_;
  std::vector<std::shared_ptr<const void>> keep_;
  std::vector<DrawItem> spare_;
};

}  // namespace engine

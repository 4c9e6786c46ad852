/*
 * Collects a frame's draw items, recycles their buffers between frames and prints them as text for
 * comparison. Clear moves the finished items into the spare list, and ReuseStorage hands their
 * buffers out one item at a time as the next frame is filled. Items hold plain texture pointers,
 * so objects passed to Keep are released only when the list is cleared.
 */
#include "engine/render/DrawList.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine {

void DrawList::Clear() {
  // This list's items become the spare storage; what was left of the earlier spare goes, so the
  // spare never holds more than one list's items.
  spare_.swap(items_);
  items_.clear();
  keep_.clear();
}

// Only the four buffers move over; the spare item's texture, look and other fields are dropped
// with it, so nothing from the last frame shows up in the new item. Without a spare, the item
// simply allocates as it is filled.
void DrawList::ReuseStorage(DrawItem& item) {
  if (spare_.empty()) return;
  DrawItem& old = spare_.back();
  item.vertices.swap(old.vertices);
  item.vertices.clear();
  item.indices.swap(old.indices);
  item.indices.clear();
  item.sprite.swap(old.sprite);
  item.sprite.clear();
  item.text.swap(old.text);
  item.text.clear();
  spare_.pop_back();
}

DrawItem& DrawList::AddQuad(const Vector2 corners[4], const Color& color, int64_t layer, int64_t order,
                            const std::string& sprite) {
  DrawItem item;
  ReuseStorage(item);
  item.kind = DrawItem::Kind::Triangles;
  item.layer = layer;
  item.order = order;
  // In the order of the corners: bottom-left, top-left, top-right, bottom-right.
  static const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  item.vertices.reserve(4);
  for (int i = 0; i < 4; ++i) item.vertices.push_back({corners[i], color, uvs[i]});
  // Two triangles that share the diagonal from corner 0 to corner 2.
  item.indices = {0, 1, 2, 0, 2, 3};
  item.sprite = sprite;
  // The returned reference holds only until another item is added, since the vector may then
  // reallocate.
  return Add(std::move(item));
}

namespace {
// Nine significant digits are enough to tell any two different floats apart.
void Put(std::string& out, const Color& c) { out += fmt::format("({:.9g} {:.9g} {:.9g} {:.9g})", c.r, c.g, c.b, c.a); }
void Put(std::string& out, const Vector2& v) { out += fmt::format("({:.9g} {:.9g})", v.x, v.y); }
}  // namespace

std::string DrawList::Describe() const {
  std::string out;
  std::unordered_map<const void*, size_t> textures;
  for (const DrawItem& item : items_) {
    out += fmt::format("{} layer {} order {}", item.kind == DrawItem::Kind::Text ? "text" : "triangles", item.layer,
                       item.order);
    if (item.kind == DrawItem::Kind::Triangles) {
      out += " vertices";
      for (const DrawVertex& v : item.vertices) {
        out += ' ';
        Put(out, v.position);
        Put(out, v.color);
        Put(out, v.uv);
      }
      out += " indices";
      for (uint32_t i : item.indices) out += fmt::format(" {}", i);
      out += " sprite '" + item.sprite + "'";
      if (item.texture) {
        // Textures are numbered by first appearance, from #0, because addresses differ between
        // runs. A texture seen before keeps its number, as emplace leaves the existing entry
        // alone.
        auto [it, added] = textures.emplace(item.texture, textures.size());
        // The pointer is untyped, so it must be a live Texture2D here.
        const auto* tex = static_cast<const Texture2D*>(item.texture);
        out += fmt::format(" texture #{} '{}' {}x{}", it->second, tex->name, tex->width(), tex->height());
      }
      const MaterialLook& l = item.look;
      out += " look ";
      Put(out, l.tint);
      out += fmt::format(" gray {} fill {:.9g} ", l.gray, l.fill);
      Put(out, l.fillColor);
      out += fmt::format(" alpha {:.9g}", l.alpha);
      if (item.panel) out += fmt::format(" panel radius {:.9g} shade {:.9g}", item.cornerRadius, item.shade);
    } else {
      out += " '" + item.text + "' rect ";
      Put(out, item.rectMin);
      Put(out, item.rectMax);
      out += fmt::format(" size {:.9g} color ", item.fontSize);
      Put(out, item.textColor);
      out += fmt::format(" align {} wrap {}", item.alignment, item.wrap);
      if (item.angle != 0) out += fmt::format(" angle {:.9g}", item.angle);
    }
    out += " clip ";
    Put(out, item.clipMin);
    Put(out, item.clipMax);
    out += '\n';
  }
  return out;
}

}  // namespace engine

#include "engine/render/DrawList.h"

namespace engine {

DrawItem& DrawList::AddQuad(const Vector2 corners[4], const Color& color, int64_t layer, int64_t order,
                            const std::string& sprite) {
  DrawItem item;
  item.kind = DrawItem::Kind::Triangles;
  item.layer = layer;
  item.order = order;
  static const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) item.vertices.push_back({corners[i], color, uvs[i]});
  item.indices = {0, 1, 2, 0, 2, 3};
  item.sprite = sprite;
  return Add(std::move(item));
}

}  // namespace engine

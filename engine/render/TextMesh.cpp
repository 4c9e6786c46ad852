/*
 * Projects a label's position to the screen and queues one text item, with the line height turned
 * into pixels at that depth. Empty labels, those outside the clip range and those under one pixel
 * high queue nothing.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float TextMesh::lineHeightWorld() const {
  float scale = std::fabs(transform()->lossyScale().y);
  return characterSize * static_cast<float>(fontSize > 0 ? fontSize : 13) * 0.1f * scale;
}

void TextMesh::Emit(const CameraView& view, SceneDrawItems& out) {
  if (text.empty()) return;
  Vector3 q = view.ToView(transform()->position());
  if (q.z < view.nearClip || q.z > view.farClip) return;
  Vector3 s = view.ViewToScreen(q);
  float px = lineHeightWorld() * view.PixelsPerUnit(q.z);
  if (px < 1) return;
  SceneDrawItem sd;
  sd.sortingLayer = sortingLayerID();
  sd.sortingOrder = sortingOrder;
  sd.depth = q.z;
  DrawItem& item = sd.item;
  item.kind = DrawItem::Kind::Text;
  item.text = text;
  item.fontSize = px;
  item.textColor = color;
  item.look = Look();
  // A large box around the anchor point, aligned so that the text block's anchor lands on it.
  const float big = 8192;
  // Anchors count in rows of three. Anchor 5 is col 2, row 1: the box spans s.x - 16384 to s.x and
  // s.y - 8192 to s.y + 8192, so the middle of its right edge is the point.
  int a = static_cast<int>(anchor);
  int col = a % 3, row = a / 3;
  float x0 = col == 0 ? s.x : col == 1 ? s.x - big : s.x - 2 * big;
  float y1 = row == 0 ? s.y : row == 1 ? s.y + big : s.y + 2 * big;
  item.rectMin = {x0, y1 - 2 * big};
  item.rectMax = {x0 + 2 * big, y1};
  item.alignment = a;
  out.push_back(std::move(sd));
}

}  // namespace engine

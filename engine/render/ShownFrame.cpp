/*
 * Decides whether a new draw list would repeat the picture last remembered. Remember copies the
 * items and notes an apply count for each textured one; Matches walks a new list against both and
 * stops at the first difference. Remembered texture pointers are only compared there, and counts
 * are read through the new list's pointers.
 */
#include "engine/render/ShownFrame.h"

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

bool SameLook(const MaterialLook& a, const MaterialLook& b) {
  return a.tint == b.tint && a.gray == b.gray && a.fill == b.fill && a.fillColor == b.fillColor && a.alpha == b.alpha;
}

}  // namespace

// Compares values exactly, with the strings, indices and vertices last. A NaN corner radius equals
// nothing, not even itself, so such an item counts as changed.
bool ShownFrame::SameItem(const DrawItem& a, const DrawItem& b) {
  if (a.kind != b.kind || a.layer != b.layer || a.order != b.order || a.texture != b.texture || a.panel != b.panel ||
      a.cornerRadius != b.cornerRadius || a.shade != b.shade || a.rectMin != b.rectMin || a.rectMax != b.rectMax ||
      a.fontSize != b.fontSize || !(a.textColor == b.textColor) || a.alignment != b.alignment || a.wrap != b.wrap ||
      a.clipMin != b.clipMin || a.clipMax != b.clipMax || a.angle != b.angle || !SameLook(a.look, b.look) ||
      a.sprite != b.sprite || a.text != b.text || a.indices != b.indices || a.vertices.size() != b.vertices.size())
    return false;
  for (size_t i = 0; i < a.vertices.size(); ++i)
    if (!SameVertex(a.vertices[i], b.vertices[i])) return false;
  return true;
}

bool ShownFrame::Matches(const DrawList& list, Vector2Int screen) const {
  if (!valid_ || screen != screen_ || list.items().size() != items_.size()) return false;
  // Advances on textured items only, in step with how Remember fills textures_.
  size_t t = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const DrawItem& item = list.items()[i];
    if (!SameItem(item, items_[i])) return false;
    if (item.texture == nullptr) continue;
    // A texture painted in place keeps its address; its hand-overs tell that it changed.
    const int applied = static_cast<const Texture2D*>(item.texture)->applyCount();
    if (t >= textures_.size() || textures_[t].first != item.texture || textures_[t].second != applied) return false;
    ++t;
  }
  return true;
}

void ShownFrame::Remember(const DrawList& list, Vector2Int screen) {
  items_ = list.items();
  textures_.clear();
  // A texture drawn twice is entered twice: items with textures A, none, A give two entries, which
  // Matches reads at t = 0 and 1.
  for (const DrawItem& item : items_)
    if (item.texture != nullptr)
      textures_.emplace_back(item.texture, static_cast<const Texture2D*>(item.texture)->applyCount());
  screen_ = screen;
  valid_ = true;
}

}  // namespace engine

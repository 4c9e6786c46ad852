/*
 * Keeps layer names in a fixed array, where the index is the layer and an empty string marks a
 * free slot. Look-ups scan upwards, so the lowest index wins when two layers share a name.
 */
#include "engine/physics3d/LayerTable.h"

namespace engine {

LayerTable::LayerTable() { names_[0] = "Default"; }

LayerTable& LayerTable::Get() { return Engine::Get().Service<LayerTable>(); }

int LayerTable::NameToLayer(const std::string& name) const {
  // Without this, an empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

std::string LayerTable::LayerToName(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return {};
  return names_[layer];
}

void LayerTable::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kLayerCount) return;
  names_[layer] = name;
}

int LayerTable::AddLayer(const std::string& name) {
  int layer = NameToLayer(name);
  // Here layer is the existing index, or -1 for an empty name.
  if (layer >= 0 || name.empty()) return layer;
  for (int i = kFirstUserLayer; i < kLayerCount; ++i) {
    if (names_[i].empty()) {
      names_[i] = name;
      return i;
    }
  }
  return -1;
}

int LayerTable::GetMask(std::initializer_list<std::string> names) const {
  unsigned mask = 0;
  for (const auto& n : names) {
    int l = NameToLayer(n);
    // Layers 0 and 8 give 1 | 256 = 257.
    if (l >= 0) mask |= 1u << l;
  }
  return static_cast<int>(mask);
}

}  // namespace engine

#pragma once
// Named layers: 32 indices, each with an optional name. Layer 0 is "Default". Object layers are
// the GameObject's layer index; masks are bit sets of indices (bit i = layer i).
#include <array>
#include <initializer_list>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class LayerTable : public EngineService {
 public:
  static constexpr int kLayerCount = 32;

  LayerTable();
  // The current engine's table.
  static LayerTable& Get();

  // Index of the layer with that name; -1 when no layer has it.
  int NameToLayer(const std::string& name) const;
  // Name of the layer; empty for an unnamed or out-of-range index.
  std::string LayerToName(int layer) const;
  // Names a layer (an empty name clears it). Out-of-range indices are ignored.
  void SetLayerName(int layer, const std::string& name);
  // Index of the layer with that name, naming the first unnamed index from kFirstUserLayer when
  // no layer has it yet (scene templates declare their layers this way); -1 for an empty name or
  // a full table.
  static constexpr int kFirstUserLayer = 8;
  int AddLayer(const std::string& name);
  // Mask of the named layers; unknown names add nothing.
  int GetMask(std::initializer_list<std::string> names) const;

 private:
  std::array<std::string, kLayerCount> names_;
};

}  // namespace engine

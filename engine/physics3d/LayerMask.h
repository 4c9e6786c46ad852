#pragma once
// A set of layers as a bit mask, with the name look-ups of the current engine's layer table.
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
 public:
  static constexpr int kEverything = -1;

  LayerMask() = default;
  LayerMask(int mask) : value(mask) {}  // NOLINT: masks convert freely from and to int
  operator int() const { return value; }

  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string> names);
  // True when the layer index is in the mask (false for indices outside 0..31).
  static bool Contains(int mask, int layer);

  int value = 0;
};

}  // namespace engine

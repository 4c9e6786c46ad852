/*
 * Forwards name look-ups to the current engine's layer table and tests single bits of a mask.
 */
#include "engine/physics3d/LayerMask.h"

#include "engine/physics3d/LayerTable.h"

namespace engine {

int LayerMask::NameToLayer(const std::string& name) { return LayerTable::Get().NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return LayerTable::Get().LayerToName(layer); }
int LayerMask::GetMask(std::initializer_list<std::string> names) { return LayerTable::Get().GetMask(names); }

bool LayerMask::Contains(int mask, int layer) {
  if (layer < 0 || layer >= 32) return false;
  // With mask 5 (binary 101), layer 2 shifts down to 1 and is contained; layer 1 gives 0.
  return (static_cast<unsigned>(mask) >> layer) & 1u;
}

}  // namespace engine

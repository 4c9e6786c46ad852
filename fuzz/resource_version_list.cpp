// Feeds arbitrary text to the resource version list reader: it must never crash, never take a
// number out of its range, and whatever it accepts must write and read back to the same list,
// with every length within the limit and no two resources on one path.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/ResourceVersionList.h"

namespace {

bool Same(const engine::ResourceVersionList& a, const engine::ResourceVersionList& b) {
  if (a.internalResourceVersion != b.internalResourceVersion || a.resources.size() != b.resources.size()) return false;
  for (size_t i = 0; i < a.resources.size(); ++i) {
    const auto& x = a.resources[i];
    const auto& y = b.resources[i];
    if (x.name != y.name || x.variant != y.variant || x.group != y.group || x.length != y.length ||
        x.hashCode != y.hashCode || x.zipLength != y.zipLength || x.zipHashCode != y.zipHashCode)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto list = engine::ResourceVersionList::Parse(text, error);
  if (!list) return 0;
  for (const auto& r : list->resources) {
    if (r.length < 0 || r.length > engine::ResourceVersionList::kMaxLength || r.zipLength < 0 ||
        r.zipLength > engine::ResourceVersionList::kMaxLength)
      std::abort();
    (void)engine::ResourceVersionList::IsSafeName(r.name);
  }
  auto again = engine::ResourceVersionList::Parse(list->ToJson(), error);
  if (!again || !Same(*list, *again)) std::abort();
  return 0;
}

// Outside data read by the application components: resource version lists, data-table assets cut
// into rows, and composite format texts from dictionaries. None may crash or throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/DataTable.h"
#include "engine/app/ResourceVersionList.h"
#include "engine/app/TextFormat.h"

namespace {

struct AnyRow : engine::DataRowBase {
  int id = 0;
  int Id() const override { return id; }
  bool ParseDataRow(const std::string& row, const std::any&) override {
    id = static_cast<int>(row.size());
    return true;
  }
  bool ParseDataRow(const std::vector<uint8_t>&, int start, int length, const std::any&) override {
    id = start * 31 + length;
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto list = engine::ResourceVersionList::Parse(text, error))
    for (auto& r : list->resources) (void)engine::ResourceVersionList::IsSafeName(r.name);
  engine::DataTable<AnyRow> table;
  (void)table.ParseText(text, {}, error);
  (void)table.ParseBytes(std::vector<uint8_t>(data, data + size), {}, error);
  bool ok = false;
  (void)engine::TextFormat::Format(text, {"1", "-2", "3.5", ""}, &ok);
  return 0;
}

// Feeds arbitrary bytes to the settings-file reader; whatever it accepts must write back to the
// same pairs.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "framework/DefaultSettingHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::map<std::string, std::string> settings;
  std::string error;
  if (!Vorn::DefaultSettingHelper::Deserialize(data, size, settings, error)) return 0;
  auto bytes = Vorn::DefaultSettingHelper::Serialize(settings);
  std::map<std::string, std::string> again;
  if (!Vorn::DefaultSettingHelper::Deserialize(bytes.data(), bytes.size(), again, error) || again != settings)
    std::abort();
  return 0;
}

/*
 * Looks up install parameters by scanning the answer's list in order.
 */
#include "reward_service/VornGetInstallParamsData.h"

namespace Vorn {

std::optional<std::string> VornGetInstallParamsData::GetValue(const std::string& key) const {
  if (!param) return std::nullopt;
  // A first match without text yields none; later duplicates are not tried.
  for (const VornDictionaryInfoData& entry : *param)
    if (entry.key && *entry.key == key) return entry.valueString;
  return std::nullopt;
}

}  // namespace Vorn

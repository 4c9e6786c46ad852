/*
 * Decodes the age tips picture from its Base64 text, limiting the size both before and after
 * decoding and returning an empty vector on refusal.
 */
#include "reward_service/VornAntiAddictionResultsData.h"

#include "framework/StringUtils.h"

namespace Vorn {

std::vector<uint8_t> VornAntiAddictionResultsData::getAgeTipsIconBytes() const {
  if (!getAgeTipsIcon) return {};
  // Refused before decoding: four characters carry three bytes.
  if (getAgeTipsIcon->size() / 4 * 3 > kMaxAgeTipsIconBytes + 3) return {};
  std::optional<std::vector<uint8_t>> bytes = StringUtils::Base64Decode(*getAgeTipsIcon);
  // The first check is an estimate: a full 4194304-byte picture is 5592408 characters, estimated
  // at 4194306 and admitted by the slack of 3. The exact limit is enforced here.
  if (!bytes || bytes->size() > kMaxAgeTipsIconBytes) return {};
  return std::move(*bytes);
}

}  // namespace Vorn

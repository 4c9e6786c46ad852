/*
 * Builds the one-line error text of an answer, turning absent texts into empty ones.
 */
#include "reward_service/VornResultsData.h"

#include "framework/VornString.h"

namespace Vorn {

std::string VornResultsData::GetErrorMessage() const {
  return VornString::Format("call: {0} code: {1}, msg: {2}", callBackName.value_or(""), code, msg.value_or(""));
}

}  // namespace Vorn

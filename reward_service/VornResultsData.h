#pragma once
// Base of every answer of the reward service, and the answer of the commands that return no data.
// Each record lists its members once, in declaration order, in VisitJson (after its base's);
// both JSON conversions follow from that list. Texts, lists and nested records that an answer
// leaves out stay absent.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornResultsData {
 public:
  std::optional<std::string> callBackName;
  bool ret = false;
  int32_t code = 0;
  std::optional<std::string> msg;
  // The whole answer text, set by the gateway after reading.
  std::optional<std::string> originalData;

  // "call: {callBackName} code: {code}, msg: {msg}".
  std::string GetErrorMessage() const;

  void VisitJson(VornJsonMembers& m) {
    m.Field("callBackName", callBackName);
    m.Field("ret", ret);
    m.Field("code", code);
    m.Field("msg", msg);
    m.Field("originalData", originalData);
  }
};

}  // namespace Vorn

/*
 * Pairs an optional key with four value slots of different types; nothing in the record tells
 * which slot is in use.
 */
#pragma once
// One keyed value inside lists of other records.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornDictionaryInfoData {
 public:
  // Can be absent, so test it before comparing, as VornGetInstallParamsData::GetValue does.
  std::optional<std::string> key;
  std::optional<std::string> valueString;
  int32_t valueInt = 0;
  bool valueBool = false;
  double valueDouble = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("key", key);
    m.Field("valueString", valueString);
    m.Field("valueInt", valueInt);
    m.Field("valueBool", valueBool);
    m.Field("valueDouble", valueDouble);
  }
};

}  // namespace Vorn

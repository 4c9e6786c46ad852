#pragma once
// Whole JSON documents: parsing and dumping that never throw, and models to and from text.
#include <string>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornJson {
 public:
  // Deepest nesting accepted when parsing outside text.
  static constexpr int kMaxDepth = 200;

  // Parses without throwing, in time linear in the text; false for malformed text or nesting
  // deeper than kMaxDepth.
  static bool Parse(const std::string& text, OrderedJson& out);
  // Dumps without throwing; invalid UTF-8 in texts is replaced.
  static std::string Dump(const OrderedJson& j);

  template <VornJsonModel T> static std::string ToJson(const T& model, VornJsonMode mode) {
    return Dump(VornJsonValue<T>::Write(model, mode));
  }
  // Fills `model` from the text; false when the text is not a JSON object.
  template <VornJsonModel T> static bool FromJson(const std::string& text, T& model, VornJsonMode mode) {
    OrderedJson j;
    if (!Parse(text, j) || !j.is_object()) return false;
    return VornJsonValue<T>::Read(j, model, mode);
  }
};

}  // namespace Vorn

#pragma once
// Reads JSON text from outside (replies, files, configuration) into the ordered JSON type in time
// linear in its size. The library's own reader checks each new object member against every
// earlier one, so an object of n members costs n²/2 comparisons; here members are appended in
// order and repeated names are found through a hash index once an object grows beyond a few
// members. A repeated name keeps its first place and takes the last value, as with the library's
// reader. Never throws.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReader {
 public:
  // Deepest nesting of arrays and objects accepted by default.
  static constexpr int kDefaultMaxDepth = 256;

  // False (leaving `out` alone) for malformed text, trailing text or nesting deeper than `maxDepth`.
  static bool Parse(std::string_view text, nlohmann::ordered_json& out, int maxDepth = kDefaultMaxDepth);

  // Appends a member to an object without looking for an earlier one of the same name: for
  // writers whose names are already unique (the keys of a map). `object` must be an object.
  static void AppendUniqueMember(nlohmann::ordered_json& object, std::string name, nlohmann::ordered_json value);
};

}  // namespace engine

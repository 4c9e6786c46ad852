/*
 * Hands parsing to the engine's depth-capped reader and dumps on one line, leaving non-ASCII text
 * unescaped.
 */
#include "framework/VornJson.h"

#include "engine/core/JsonReader.h"

namespace Vorn {

bool VornJson::Parse(const std::string& text, OrderedJson& out) {
  return engine::JsonReader::Parse(text, out, kMaxDepth);
}

std::string VornJson::Dump(const OrderedJson& j) {
  return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace Vorn

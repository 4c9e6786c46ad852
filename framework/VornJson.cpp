#include "framework/VornJson.h"

namespace Vorn {

bool VornJson::Parse(const std::string& text, OrderedJson& out) {
  // Refuse deep nesting before the recursive parser sees it.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  OrderedJson j = OrderedJson::parse(text, nullptr, false);
  if (j.is_discarded()) return false;
  out = std::move(j);
  return true;
}

std::string VornJson::Dump(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

}  // namespace Vorn

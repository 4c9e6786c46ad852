/*
 * Copies a text while dropping each character that std::isspace reports as white space.
 */
#include "framework/VornStringExt.h"

#include <cctype>

namespace Vorn {

std::string VornStringExt::RemoveWhitespace(const std::string& target) {
  std::string out;
  out.reserve(target.size());
  // The cast matters because std::isspace is undefined for negative char values.
  for (char c : target)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

}  // namespace Vorn

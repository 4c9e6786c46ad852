/*
 * Builds one path by looking only at the seam between the text so far and the next part.
 */
#include "framework/EnginePathExtension.h"

#include <algorithm>

namespace Vorn {

std::string EnginePathExtension::Combine(const std::vector<std::string>& paths) {
  std::string out;
  for (size_t i = 0; i < paths.size(); ++i) {
    std::string part = paths[i];
    std::replace(part.begin(), part.end(), '\\', '/');
    if (i == 0) {
      out = part;
      continue;
    }
    // Empty parts count as having no slash: "a", "" gives "a/".
    bool endsSlash = !out.empty() && out.back() == '/';
    bool startsSlash = !part.empty() && part.front() == '/';
    if (endsSlash && startsSlash)
      out += part.substr(1);
    else if (!endsSlash && !startsSlash)
      out += "/" + part;
    else
      out += part;
  }
  return out;
}

}  // namespace Vorn

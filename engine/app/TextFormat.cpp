/*
 * Expands numbered placeholders in one pass from left to right over arguments that are already
 * text. Format checks each index and hands the argument and its specifier to ApplySpecifier, which
 * appends to the shared output. A failure at any point drops the partial output and returns the
 * format unchanged.
 */
#include "engine/app/TextFormat.h"

#include <cstdlib>

namespace engine {

namespace {
bool ApplySpecifier(const std::string& arg, const std::string& specifier, std::string& out) {
  if (specifier.empty()) {
    out += arg;
    return true;
  }
  char kind = specifier[0];
  int digits = 0;
  if (specifier.size() > 1) {
    for (size_t i = 1; i < specifier.size(); ++i) {
      if (specifier[i] < '0' || specifier[i] > '9') return false;
      digits = digits * 10 + (specifier[i] - '0');
      // Checked after each digit, so a long run of digits cannot overflow the count.
      if (digits > 64) return false;
    }
  }
  char* end = nullptr;
  if (kind == 'D' || kind == 'd') {
    long long v = std::strtoll(arg.c_str(), &end, 10);
    // Text left after the number, as in "12a", is refused; the empty argument needs its own test
    // because parsing it leaves end at the terminator.
    if (arg.empty() || *end) return false;
    std::string digitsText = std::to_string(v < 0 ? -v : v);
    if (v < 0) out += '-';
    // The sign is not counted in the width: -42 with D5 gives "-00042".
    if (static_cast<int>(digitsText.size()) < digits) out.append(static_cast<size_t>(digits) - digitsText.size(), '0');
    out += digitsText;
    return true;
  }
  if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
    double v = std::strtod(arg.c_str(), &end);
    if (arg.empty() || *end) return false;
    // Without a digit count two decimals are used, so 1.5 with F gives "1.50". N gives the same
    // result as F, without group separators.
    out += fmt::format("{:.{}f}", v, specifier.size() > 1 ? digits : 2);
    return true;
  }
  out += arg;  // other specifiers: the text as it is
  return true;
}
}  // namespace

std::string TextFormat::Format(const std::string& format, const std::vector<std::string>& args, bool* ok) {
  std::string out;
  auto fail = [&] {
    if (ok) *ok = false;
    return format;
  };
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      size_t close = format.find('}', i);
      if (close == std::string::npos) return fail();
      std::string inner = format.substr(i + 1, close - i - 1);
      std::string specifier;
      size_t colon = inner.find(':');
      if (colon != std::string::npos) {
        specifier = inner.substr(colon + 1);
        inner = inner.substr(0, colon);
      }
      // At most six digits are accepted, which keeps stoul in range.
      if (inner.empty() || inner.size() > 6 || inner.find_first_not_of("0123456789") != std::string::npos)
        return fail();
      size_t index = std::stoul(inner);
      if (index >= args.size()) return fail();
      if (!ApplySpecifier(args[index], specifier, out)) return fail();
      // The loop's own increment then steps past the closing brace.
      i = close;
    } else if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return fail();
    } else {
      out += c;
    }
  }
  if (ok) *ok = true;
  return out;
}

}  // namespace engine

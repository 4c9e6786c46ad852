/*
 * Fills numbered placeholders in format texts and takes log messages and stack traces apart.
 * TryFormat scans the text and hands each placeholder's argument and pattern to FormatOne, which
 * picks a numeric style or falls back to the argument's plain text. On the other side,
 * ParseStackTraceString chooses one regular expression from a sample line and applies it to every
 * line through ParseFrameString. The functions share no changing state; only the compiled
 * expressions are kept.
 */
#include "framework/VornString.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <iterator>

namespace Vorn {

namespace {

// The casts to unsigned char matter: isspace is undefined for negative values, which bytes above
// 127 can be in a plain char.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string ShortestDouble(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // With no precision given, fmt writes the fewest digits that read back as the same value; a
  // large value such as 1e+20 then becomes "1E+20".
  std::string s = fmt::format("{}", v);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// Kept apart from the double version because widening first would show extra digits: 0.1f must
// give "0.1", not 0.10000000149011612.
std::string ShortestFloat(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  std::string s = fmt::format("{}", v);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// Inserts ',' every three digits of the integer part of a plain number text.
std::string Group(const std::string& digits) {
  size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  size_t dot = digits.find('.');
  size_t intEnd = dot == std::string::npos ? digits.size() : dot;
  std::string out = digits.substr(0, start);
  size_t n = intEnd - start;
  for (size_t i = 0; i < n; ++i) {
    out += digits[start + i];
    // Counts the integer digits still to come: in "1234567" six remain after the 1 and three after
    // the 4, giving "1,234,567".
    size_t left = n - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  out += digits.substr(intEnd);
  return out;
}

struct Number {
  bool isInteger = false;
  bool negative = false;
  uint64_t magnitude = 0;  // integers
  double real = 0;         // everything as a double
  bool isFloat = false;
};

std::optional<Number> AsNumber(const VornString::Arg& arg) {
  Number n;
  if (auto* i = std::get_if<int64_t>(&arg.value)) {
    n.isInteger = true;
    n.negative = *i < 0;
    // Subtracting in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type.
    n.magnitude = n.negative ? uint64_t(0) - uint64_t(*i) : uint64_t(*i);
    n.real = double(*i);
    return n;
  }
  if (auto* u = std::get_if<uint64_t>(&arg.value)) {
    n.isInteger = true;
    n.magnitude = *u;
    n.real = double(*u);
    return n;
  }
  if (auto* f = std::get_if<float>(&arg.value)) {
    n.real = *f;
    n.isFloat = true;
    return n;
  }
  if (auto* d = std::get_if<double>(&arg.value)) {
    n.real = *d;
    return n;
  }
  return std::nullopt;
}

// Reads the digits after the style letter: "F3" gives 3 and a bare "F" the fallback. Returns -1
// for a non-digit or a value above 99; testing inside the loop also keeps p from overflowing.
int Precision(const std::string& pattern, int fallback) {
  if (pattern.size() <= 1) return fallback;
  int p = 0;
  for (size_t i = 1; i < pattern.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(pattern[i]))) return -1;
    p = p * 10 + (pattern[i] - '0');
    if (p > 99) return -1;
  }
  return p;
}

// Custom numeric patterns such as "0", "00", "0.00", "#.##", "#,##0.0".
std::optional<std::string> CustomNumber(const Number& n, const std::string& pattern) {
  for (char c : pattern)
    if (c != '0' && c != '#' && c != '.' && c != ',') return std::nullopt;
  size_t dot = pattern.find('.');
  std::string intPart = pattern.substr(0, dot);
  std::string fracPart = dot == std::string::npos ? "" : pattern.substr(dot + 1);
  int minInt = 0, maxFrac = 0, minFrac = 0;
  for (char c : intPart)
    if (c == '0') ++minInt;
  for (char c : fracPart) {
    if (c == '0' || c == '#') ++maxFrac;
    // The last '0' sets how many decimals must stay, while '#' places may be dropped. "0.0#" gives
    // maxFrac 2 and minFrac 1, so 1.5 is first written "1.50" and then trimmed to "1.5".
    if (c == '0') minFrac = maxFrac;
  }
  bool group = intPart.find(',') != std::string::npos;
  // Formatted without its sign, so that padding and grouping see digits only; the sign is put back
  // at the end.
  std::string s = fmt::format("{:.{}f}", std::fabs(n.real), maxFrac);
  size_t p = s.find('.');
  std::string ip = s.substr(0, p);
  std::string fp = p == std::string::npos ? "" : s.substr(p + 1);
  while (int(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
  // A pattern with no '0' before the point drops a lone zero: 0.5 under "#.##" becomes ".5", and 0
  // becomes an empty text.
  if (ip == "0" && minInt == 0) ip.clear();
  while (int(ip.size()) < minInt) ip.insert(ip.begin(), '0');
  std::string out = ip;
  // Grouping follows the zero padding so that padded digits are grouped too: 12 under "0,000"
  // gives "0,012".
  if (group && !out.empty()) out = Group(out);
  if (!fp.empty()) out += "." + fp;
  // A negative value that rounds to zero loses its sign: -0.04 under "0.0" gives "0.0".
  bool allZero = out.find_first_not_of("0.,") == std::string::npos;
  if (n.real < 0 && !allZero) out.insert(out.begin(), '-');
  return out;
}

// The first letter of the pattern selects the style. Arguments that are not numbers ignore the
// pattern, and a style that does not fit, such as D on a fraction, leaves the switch and yields
// the plain text instead of an error.
std::string FormatOne(const VornString::Arg& arg, const std::string& pattern) {
  if (pattern.empty()) return arg.ToString();
  auto num = AsNumber(arg);
  if (!num) return arg.ToString();
  char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
  switch (kind) {
    case 'D': {
      if (!num->isInteger) break;
      int p = Precision(pattern, 0);
      if (p < 0) break;
      // The precision counts digits without the sign, so -7 under "D3" gives "-007".
      std::string digits = fmt::format("{}", num->magnitude);
      while (int(digits.size()) < p) digits.insert(digits.begin(), '0');
      return (num->negative ? "-" : "") + digits;
    }
    case 'F':
    case 'N': {
      int p = Precision(pattern, 2);
      if (p < 0) break;
      if (!std::isfinite(num->real)) return arg.ToString();
      std::string s = fmt::format("{:.{}f}", num->real, p);
      // Removes the minus from a result that rounded to zero: -0.001 under "F2" gives "0.00".
      if (s.find_first_not_of("-0.") == std::string::npos && !s.empty() && s[0] == '-') s.erase(0, 1);
      return kind == 'N' ? Group(s) : s;
    }
    case 'X': {
      if (!num->isInteger) break;
      int p = Precision(pattern, 0);
      if (p < 0) break;
      uint64_t bits = num->magnitude;
      // Turns the magnitude back into the 64-bit two's complement pattern, so -1 prints as sixteen
      // F digits.
      if (num->negative) bits = uint64_t(0) - bits;
      std::string s = pattern[0] == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
      while (int(s.size()) < p) s.insert(s.begin(), '0');
      return s;
    }
    case 'P': {
      int p = Precision(pattern, 2);
      if (p < 0 || !std::isfinite(num->real)) break;
      // The value is taken as a fraction: 0.1234 under "P" gives "12.34 %".
      return Group(fmt::format("{:.{}f}", num->real * 100.0, p)) + " %";
    }
    case 'G':
    case 'R':
      if (pattern.size() == 1) return arg.ToString();
      break;
    default:
      if (std::isfinite(num->real))
        if (auto c = CustomNumber(*num, pattern)) return *c;
      break;
  }
  return arg.ToString();
}

}  // namespace

// An empty argument prints as nothing, and booleans are capitalised.
std::string VornString::Arg::ToString() const {
  struct V {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(int64_t i) const { return fmt::format("{}", i); }
    std::string operator()(uint64_t u) const { return fmt::format("{}", u); }
    std::string operator()(float f) const { return ShortestFloat(f); }
    std::string operator()(double d) const { return ShortestDouble(d); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(V{}, value);
}

// Builds the text in a local string and assigns `out` only on success, so a malformed format or an
// index without an argument leaves `out` untouched.
bool VornString::TryFormat(const std::string& format, const std::vector<Arg>& args, std::string& out) {
  std::string result;
  result.reserve(format.size() + 16);
  size_t i = 0, n = format.size();
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        result += '}';
        i += 2;
        continue;
      }
      // A closing brace on its own is malformed; a literal one must be doubled.
      return false;
    }
    if (c != '{') {
      result += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      result += '{';
      i += 2;
      continue;
    }
    // The item ends at the first closing brace, so a pattern cannot contain one.
    size_t close = format.find('}', i + 1);
    if (close == std::string::npos) return false;
    std::string item = format.substr(i + 1, close - i - 1);
    i = close + 1;
    // index[,alignment][:format]
    size_t colon = item.find(':');
    // The colon is split off before the comma is looked for, so commas in the pattern are not
    // taken for an alignment. "{0,8:#,##0}" with 1234 has the head "0,8" and the pattern "#,##0",
    // and gives "1,234" after three spaces.
    std::string pattern = colon == std::string::npos ? "" : item.substr(colon + 1);
    std::string head = item.substr(0, colon);
    size_t comma = head.find(',');
    std::string indexText = Trim(head.substr(0, comma));
    // Six digits at most, which keeps the sum below from overflowing.
    if (indexText.empty() || indexText.size() > 6) return false;
    size_t index = 0;
    for (char d : indexText) {
      if (!std::isdigit(static_cast<unsigned char>(d))) return false;
      index = index * 10 + size_t(d - '0');
    }
    if (index >= args.size()) return false;
    int align = 0;
    if (comma != std::string::npos) {
      std::string a = Trim(head.substr(comma + 1));
      bool neg = !a.empty() && a[0] == '-';
      if (neg) a.erase(0, 1);
      if (a.empty() || a.size() > 4) return false;
      for (char d : a) {
        if (!std::isdigit(static_cast<unsigned char>(d))) return false;
        align = align * 10 + (d - '0');
      }
      if (neg) align = -align;
    }
    std::string text = FormatOne(args[index], pattern);
    // A positive alignment pads on the left, a negative one on the right. Width is counted in
    // bytes, and longer text is not cut.
    size_t width = size_t(align < 0 ? -align : align);
    if (text.size() < width) {
      if (align > 0)
        text.insert(0, width - text.size(), ' ');
      else
        text.append(width - text.size(), ' ');
    }
    result += text;
  }
  out = std::move(result);
  return true;
}

std::string VornString::Format(const std::string& format, const std::vector<Arg>& args) {
  std::string out;
  // A format that cannot be filled is returned as it stands, so the caller still has text to show.
  if (!TryFormat(format, args, out)) return format;
  return out;
}

// Splits at the first colon only: "Load: file a: missing" gives "Load" and "file a: missing".
// Without a colon the whole message is the reason, under the name "Exception".
std::pair<std::string, std::string> VornString::GetMessageParts(const std::string& message) {
  size_t colon = message.find(':');
  if (colon == std::string::npos) return {"Exception", message};
  return {Trim(message.substr(0, colon)), Trim(message.substr(colon + 1))};
}

const std::string VornString::RuntimeFilenameUnknownString = "<filename unknown>";

// Groups: 1 class, 2 method (and 3 file, 4 line with file information).
const std::regex& VornString::FrameRegexWithoutFileInfo() {
  // Compiled once, on first use. The class group is greedy and takes all but the last dotted part:
  // "Game.Shop.Buy (n)" gives "Game.Shop" and "Buy".
  static const std::regex re(R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))");
  return re;
}

const std::regex& VornString::FrameRegexWithFileInfo() {
  // The greedy skip runs to the last separator, so the file group holds no folders: "Game.Shop.Buy
  // (n) (at src/ui/Shop.cs:42)" gives "Shop.cs" and "42".
  static const std::regex re(R"(([^\s]+)\.([^\s\.]+)\s?\(.*\) .*[/|\\](.+):(\d+))");
  return re;
}

std::optional<VornString::Frame> VornString::ParseFrameString(const std::regex& regex, bool withFileInfo,
                                                              const std::string& frameString) {
  std::smatch m;
  if (!std::regex_search(frameString, m, regex)) return std::nullopt;
  if (!m[1].matched || !m[2].matched) return std::nullopt;
  const std::string cls = m[1].str(), method = m[2].str();
  // Groups 3 and 4 exist only in the expression with file information. Without a known file, the
  // class name stands in for the file and "0" for the line.
  const bool hasFile = withFileInfo && m[3].matched && m[3].str() != RuntimeFilenameUnknownString;
  const std::string file = hasFile ? m[3].str() : cls;
  const std::string line = hasFile && m[4].matched ? m[4].str() : std::string(1, '0');
  return Frame{{"class", cls}, {"method", method}, {"file", file}, {"line", line}};
}

std::vector<VornString::Frame> VornString::ParseStackTraceString(const std::string& stackTraceString) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = stackTraceString.find('\n', start);
    std::string line = stackTraceString.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // The second line is the sample once there are three or more. An empty text still yields one
  // empty line, so lines[0] exists.
  const std::string& sample = lines.size() < 3 ? lines[0] : lines[1];
  auto count = [&](const std::regex& re) {
    return std::distance(std::sregex_iterator(sample.begin(), sample.end(), re), std::sregex_iterator());
  };
  const std::regex* pattern = nullptr;
  bool withFile = false;
  // The stricter expression is tried first, because a line with file information also matches the
  // plain one. The sample must hold exactly one match, or no frames are returned.
  if (count(FrameRegexWithFileInfo()) == 1) {
    pattern = &FrameRegexWithFileInfo();
    withFile = true;
  } else if (count(FrameRegexWithoutFileInfo()) == 1) {
    pattern = &FrameRegexWithoutFileInfo();
  } else {
    return {};
  }
  std::vector<Frame> frames;
  // Lines that do not match the chosen expression are skipped, so the result can be shorter than
  // the trace.
  for (const auto& line : lines)
    if (auto f = ParseFrameString(*pattern, withFile, line)) frames.push_back(std::move(*f));
  return frames;
}

}  // namespace Vorn

/*
 * Holds the conversions shared by the text and binary table formats: cutting data into rows, cells
 * and list pieces, and turning values to and from text or bytes. Number parsing runs in two steps:
 * SplitNumber checks the notation and collects digits, then PartsToInt or PartsToReal checks the
 * range and builds the value. Failures come back as an empty optional or false, never as an
 * exception of their own. Functions returning string views or row spans point into the caller's
 * data, which must outlive them.
 */
#include "shell/datatable/DataRowCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vorn::Main {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view s) {
  while (!s.empty() && IsNumberWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsNumberWhite(s.back())) s.remove_suffix(1);
  return s;
}

// A number cut into its parts: sign, integer digits (group separators removed), fraction digits.
struct NumberParts {
  bool negative = false;
  std::string integer;
  std::string fraction;
};

// With numberStyle, commas, a decimal point and a trailing sign are accepted; without it, only an
// optional leading sign and digits. " 1,234.50- " gives negative, integer "1234" and fraction
// "50".
std::optional<NumberParts> SplitNumber(std::string_view text, bool numberStyle) {
  std::string_view s = TrimWhite(text);
  NumberParts parts;
  bool signSeen = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    parts.negative = s.front() == '-';
    signSeen = true;
    s.remove_prefix(1);
  }
  // A leading sign rules out a trailing one, so "-5-" keeps its last sign and is refused below.
  if (numberStyle && !signSeen && !s.empty() && (s.back() == '-' || s.back() == '+')) {
    parts.negative = s.back() == '-';
    s.remove_suffix(1);
    s = TrimWhite(s);  // white space may stand between the digits and a trailing sign
  }
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      parts.integer.push_back(c);
    } else if (numberStyle && c == ',' && !parts.integer.empty()) {
      // group separator: only inside the integer part, after its first digit
    } else {
      break;
    }
    ++i;
  }
  if (numberStyle && i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') parts.fraction.push_back(s[i++]);
  }
  // Anything left over refuses the whole text, such as "12x" or the exponent in "1e5".
  if (i != s.size()) return std::nullopt;
  // Refuses a lone sign or point, while ".5" and "5." pass in number style.
  if (parts.integer.empty() && parts.fraction.empty()) return std::nullopt;
  return parts;
}

std::optional<int32_t> PartsToInt(const NumberParts& parts) {
  // A fraction is accepted only if it is all zeros: "7.00" gives 7, "7.5" gives nothing.
  for (char c : parts.fraction)
    if (c != '0') return std::nullopt;
  if (parts.integer.empty()) return parts.fraction.empty() ? std::nullopt : std::optional<int32_t>(0);
  int64_t value = 0;
  for (char c : parts.integer) {
    value = value * 10 + (c - '0');
    // Stops long digit runs before int64_t can overflow. The extra 1 lets 2147483648 through,
    // because with a minus sign it is the smallest int32_t; the check after the sign refuses the
    // positive one.
    if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
  }
  if (parts.negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return int32_t(value);
}

template <typename T> std::optional<T> PartsToReal(const NumberParts& parts) {
  // A missing integer part becomes "0", so ".5" is parsed as "0.5".
  std::string clean = parts.integer.empty() ? "0" : parts.integer;
  if (!parts.fraction.empty()) clean += "." + parts.fraction;
  T value{};
  // from_chars ignores the locale, so the point is always the decimal mark.
  auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  // The sign is applied last, so "-0" keeps its negative zero.
  return parts.negative ? -value : value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Folds ASCII letters only, independent of the locale.
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

template <typename T, typename Parse>
std::optional<std::vector<T>> ParseList(std::string_view text, ListPieces rule, Parse parse) {
  std::vector<T> values;
  for (std::string_view piece : DataRowCodec::SplitListPieces(text)) {
    if (piece.empty() && rule == ListPieces::SkipEmpty) {
      // An empty piece still takes a place, so later values keep their index: "1,,3" gives 1, 0,
      // 3. A piece of blanks is not empty and goes to the parser, which refuses it.
      values.push_back(T{});
      continue;
    }
    auto value = parse(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

template <typename T> std::string ShortestText(T value) {
  char buffer[64];
  // Without a precision, to_chars writes the fewest digits that read back to the same value, so
  // 0.1f gives "0.1". Fixed notation matters because SplitNumber refuses exponents.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace

std::vector<std::string_view> DataRowCodec::SplitTextRows(std::string_view text) {
  // Drops a UTF-8 byte order mark, which would otherwise hide a '#' at the start of the first
  // line.
  if (text.size() >= 3 && uint8_t(text[0]) == 0xEF && uint8_t(text[1]) == 0xBB && uint8_t(text[2]) == 0xBF)
    text.remove_prefix(3);
  std::vector<std::string_view> rows;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.front() != '#') rows.push_back(line);
    start = end;
    // Takes CR LF as one line end, and a lone CR or LF works too.
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return rows;
}

std::string_view DataRowCodec::TrimQuotes(std::string_view cell) {
  while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
  return cell;
}

std::vector<std::string> DataRowCodec::SplitCells(std::string_view row) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    size_t end = row.find('\t', start);
    std::string_view cell = row.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Quotes are trimmed after the split, so they don't protect a tab inside a cell. A trailing
    // tab yields a final empty cell, and an empty row yields one empty cell.
    cells.emplace_back(TrimQuotes(cell));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return cells;
}

// Spans hold the offset and length of each row's content, without its length prefix: a first byte
// of 03 gives {1, 3} and the next row starts at 4. On failure, rows keeps the spans found so far.
bool DataRowCodec::SplitBinaryRows(const uint8_t* data, size_t size, std::vector<BinaryRowSpan>& rows,
                                   std::string* error) {
  rows.clear();
  size_t pos = 0;
  while (pos < size) {
    size_t rowStart = pos;
    auto length = Read7BitEncodedInt(data, size, pos);
    if (!length || *length < 0) {
      if (error) *error = "Invalid row length at byte " + std::to_string(rowStart) + ".";
      return false;
    }
    // pos never exceeds size here, so the subtraction can't wrap.
    if (size_t(*length) > size - pos) {
      if (error) *error = "Row at byte " + std::to_string(rowStart) + " runs past the end of the data.";
      return false;
    }
    rows.push_back({pos, size_t(*length)});
    pos += size_t(*length);
  }
  return true;
}

std::optional<int32_t> DataRowCodec::ParseInt(std::string_view text) {
  // Plain notation only: "-5" passes, "1,000" is refused.
  auto parts = SplitNumber(text, false);
  if (!parts) return std::nullopt;
  return PartsToInt(*parts);
}

std::optional<float> DataRowCodec::ParseReal(std::string_view text) {
  auto parts = SplitNumber(text, true);
  if (!parts) return std::nullopt;
  return PartsToReal<float>(*parts);
}

std::optional<double> DataRowCodec::ParseDouble(std::string_view text) {
  auto parts = SplitNumber(text, true);
  if (!parts) return std::nullopt;
  return PartsToReal<double>(*parts);
}

std::optional<int32_t> DataRowCodec::ParseNumberInt(std::string_view text) {
  // Number style, so "1,000" gives 1000 and "5-" gives -5.
  auto parts = SplitNumber(text, true);
  if (!parts) return std::nullopt;
  return PartsToInt(*parts);
}

std::optional<bool> DataRowCodec::ParseFlag(std::string_view text) {
  std::string_view s = TrimWhite(text);
  if (EqualsIgnoreCase(s, "true")) return true;
  if (EqualsIgnoreCase(s, "false")) return false;
  return std::nullopt;
}

// Splits at commas and bars alike, so "1|2,3" gives three pieces. Empty pieces are kept and blanks
// are not trimmed; empty text gives one empty piece.
std::vector<std::string_view> DataRowCodec::SplitListPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of(",|", start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::optional<std::vector<int32_t>> DataRowCodec::ParseIntList(std::string_view text, ListPieces rule) {
  return ParseList<int32_t>(text, rule, [](std::string_view p) { return ParseNumberInt(p); });
}

std::optional<std::vector<float>> DataRowCodec::ParseFloatList(std::string_view text, ListPieces rule) {
  return ParseList<float>(text, rule, [](std::string_view p) { return ParseReal(p); });
}

std::string DataRowCodec::JoinIntList(const std::vector<int32_t>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    // Writes a comma even if the source text used bars.
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
  return out;
}

std::string DataRowCodec::JoinFloatList(const std::vector<float>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += RealText(values[i]);
  }
  return out;
}

std::string DataRowCodec::JoinTextList(const std::vector<std::string>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += values[i];
  }
  return out;
}

std::string DataRowCodec::RealText(float value) { return ShortestText(value); }
std::string DataRowCodec::DoubleText(double value) { return ShortestText(value); }

void DataRowCodec::Write7BitEncodedInt(std::vector<uint8_t>& out, int32_t value) {
  // Unsigned, so the shift brings in zeros and the loop ends for negative values, which take five
  // bytes.
  uint32_t v = uint32_t(value);
  while (v >= 0x80) {
    // The high bit says another byte follows: 300 becomes AC, then 02.
    out.push_back(uint8_t(v | 0x80));
    v >>= 7;
  }
  out.push_back(uint8_t(v));
}

std::optional<int32_t> DataRowCodec::Read7BitEncodedInt(const uint8_t* data, size_t size, size_t& pos) {
  uint32_t value = 0;
  // Five groups of seven bits cover 32 bits. AC 02 gives 44 + (2 << 7) = 300. pos moves past the
  // bytes read even on failure.
  for (int shift = 0; shift < 35; shift += 7) {
    if (pos >= size) return std::nullopt;
    uint8_t b = data[pos++];
    value |= uint32_t(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return int32_t(value);
  }
  return std::nullopt;  // a fifth byte still announced another one
}

// Copies valid UTF-8 unchanged and puts U+FFFD in place of each malformed sequence, so the result
// can be longer than the input.
std::string DataRowCodec::SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const char* replacement = "\xEF\xBF\xBD";
  size_t i = 0;
  while (i < bytes.size()) {
    uint8_t c = uint8_t(bytes[i]);
    size_t need = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      out.push_back(char(c));
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      need = 1, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3, cp = c & 0x07;
    } else {
      out += replacement;
      ++i;
      continue;
    }
    size_t j = 1;
    for (; j <= need && i + j < bytes.size(); ++j) {
      uint8_t d = uint8_t(bytes[i + j]);
      if ((d & 0xC0) != 0x80) break;
      cp = (cp << 6) | (d & 0x3F);
    }
    bool complete = j == need + 1;
    // Refuses overlong forms, surrogates and values above 0x10FFFF; two-byte forms need no check,
    // as C2 is the lowest lead.
    bool valid = complete && !(need == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) &&
                 !(need == 3 && (cp < 0x10000 || cp > 0x10FFFF));
    if (valid) {
      out.append(bytes.substr(i, need + 1));
      i += need + 1;
    } else {
      out += replacement;
      // In E2 82 41 the third byte is no continuation, so j is 2: one replacement covers E2 82 and
      // the 'A' is kept.
      i += complete ? need + 1 : j;  // skip the maximal invalid prefix
    }
  }
  return out;
}

}  // namespace Vorn::Main

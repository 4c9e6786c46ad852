/*
 * Parses the text of a remote configuration entry into numbers and flags. The typed reads share
 * one macro: the first read with a value present parses it, stores the result or the default, and
 * later reads of that type return the stored one. The static parsers keep no state and report
 * failure as nullopt.
 */
#include "framework/platform/FBCData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/VornDebug.h"

namespace Vorn {

namespace {
// Text made only of white space comes back empty, which the parsers below reject.
std::string Trimmed(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

template <class T> std::optional<T> ParseIntegral(const std::string& text) {
  std::string t = Trimmed(text);
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  // from_chars does not accept a leading plus sign, so it is skipped here: " +42 " gives 42.
  if (begin != end && *begin == '+') ++begin;
  T value{};
  auto r = std::from_chars(begin, end, value);
  // The whole text must be used up, so "12abc" fails. A value out of range fails too: "3000000000"
  // is refused as int32_t but accepted as int64_t.
  if (begin == end || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return value;
}
}  // namespace

std::optional<int32_t> FBCData::ParseInt(const std::string& text) { return ParseIntegral<int32_t>(text); }
std::optional<int64_t> FBCData::ParseLong(const std::string& text) { return ParseIntegral<int64_t>(text); }

std::optional<double> FBCData::ParseDouble(const std::string& text) {
  // Point as the decimal separator, whatever the locale.
  std::string t = Trimmed(text);
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  if (begin != end && *begin == '+') ++begin;
  double value = 0;
  auto r = std::from_chars(begin, end, value);
  // from_chars also reads "inf" and "nan", which the finite check turns away. "1e3" gives 1000,
  // while "1,5" fails because parsing stops at the comma.
  if (begin == end || r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> FBCData::ParseBool(const std::string& text) {
  std::string t = Trimmed(text);
  // Case is ignored, so " TRUE " is accepted; "1" and "yes" are not flags and give nullopt.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}

void FBCData::LogUnparsed(const char* type) const {
  VornDebug::LogWarning(std::string("Remote config value of '") + mKey.value_or("") + "' is not a valid " + type +
                        "; using the default.");
}

// Each read parses once; a failed parse caches the default so the warning is written once.
#define VORN_FBC_READ(Type, Parser, flag, cache, label) \
  if (flag || !mValue) return cache;                    \
  flag = true;                                          \
  if (auto v = Parser(*mValue)) {                       \
    cache = *v;                                         \
  } else {                                              \
    cache = {};                                         \
    LogUnparsed(label);                                 \
  }                                                     \
  return cache;

// Without a value the flag stays unset, so one assigned later is still parsed. After the first
// parse, changing mValue no longer affects this type's result.
int32_t FBCData::Int(){VORN_FBC_READ(int32_t, ParseInt, mIsAssignInt, mInt, "32-bit integer")} int64_t FBCData::Long() {
  VORN_FBC_READ(int64_t, ParseLong, mIsAssignLong, mLong, "64-bit integer")
}
double FBCData::Double() { VORN_FBC_READ(double, ParseDouble, mIsAssignDouble, mDouble, "number") }
bool FBCData::Bool() { VORN_FBC_READ(bool, ParseBool, mIsAssignBool, mBool, "flag") }

#undef VORN_FBC_READ

}  // namespace Vorn

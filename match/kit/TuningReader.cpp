/*
 * Walks a parsed JSON tree with small readers, each holding one object node and its path, and
 * copies checked members into the caller's variables. ParseWith owns the tree and makes the root
 * reader; Each and Object make nested readers that share its error state. A typed read looks its
 * member up, validates all of it and only then writes the output, otherwise it records an error.
 * After the first error lookups return null, so the remaining reads do nothing and a struct's read
 * function needs no checks between its calls.
 */
#include "match/kit/TuningReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace Vorn::Main {

using json = nlohmann::ordered_json;

// One instance is shared by the root reader and its nested readers, so an error deep in a list
// also stops the outer reads. An empty string means no error so far.
struct TuningReader::State {
  std::string error;
};

// The node is borrowed from the tree that ParseWith holds, so a reader must not be kept after its
// callback returns.
TuningReader::TuningReader(const json* node, std::string path, std::shared_ptr<State> state)
    : node_(node), path_(std::move(path)), state_(std::move(state)) {}

bool TuningReader::ok() const { return state_->error.empty(); }
const std::string& TuningReader::error() const { return state_->error; }

void TuningReader::Fail(const char* key, const std::string& what) {
  // Later errors are dropped, so the message names the first cause. The root path is empty: key
  // "speed" gives "/speed: ...", and under "/ball" it gives "/ball/speed: ...".
  if (ok()) state_->error = path_ + "/" + key + ": " + what;
}

const json* TuningReader::Member(const char* key) const {
  // Absent and already failed look the same to callers: both mean leave the output alone.
  if (!ok()) return nullptr;
  auto it = node_->find(key);
  return it == node_->end() ? nullptr : &*it;
}

const json* TuningReader::Checked(const char* key, bool (*is)(const json&), const std::string& what) {
  const json* v = Member(key);
  // An absent member passes through as null without an error, which is what makes members
  // optional.
  if (v == nullptr || is(*v)) return v;
  Fail(key, what);
  return nullptr;
}

namespace {

// A JSON number a float holds (1e39 does not).
bool IsFloat(const json& j) { return j.is_number() && std::isfinite(j.get<float>()); }

// A JSON whole number an int holds (2147483648 and -2147483649 do not, nor 1.5).
bool IsInt(const json& j) {
  // Unsigned values are compared before any signed conversion, since one above the int64_t range
  // would wrap to a negative number and seem to fit.
  if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
  if (!j.is_number_integer()) return false;
  const int64_t v = j.get<int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// A bound as the error shows it: whole bounds without a fraction.
std::string Shown(double v) {
  // The 1e15 limit keeps the cast within what long long can hold.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  // std::to_string writes six decimals, so 0.5 starts as "0.500000" and the trimming leaves "0.5".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // When all the decimals were zeros a bare point remains, as in "0." for 0.0000001, and it goes
  // too.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string Between(double lo, double hi) { return " from " + Shown(lo) + " to " + Shown(hi); }

}  // namespace

void TuningReader::Number(const char* key, float& out) {
  if (const json* v = Checked(key, IsFloat, "needs a finite number")) out = v->get<float>();
}

void TuningReader::Number(const char* key, int& out) {
  // IsInt has already bounded the value, so this cast loses nothing.
  if (const json* v = Checked(key, IsInt, "needs a whole number")) out = static_cast<int>(v->get<int64_t>());
}

void TuningReader::Number(const char* key, float& out, float lo, float hi) {
  // Uses Member rather than Checked because a wrong type and a value out of bounds get different
  // messages. Both bounds are inclusive.
  const json* v = Member(key);
  if (v == nullptr) return;
  if (!IsFloat(*v)) {
    Fail(key, "needs a finite number");
  } else if (v->get<float>() < lo || v->get<float>() > hi) {
    Fail(key, "needs a number" + Between(lo, hi));
  } else {
    out = v->get<float>();
  }
}

void TuningReader::Number(const char* key, int& out, int lo, int hi) {
  const json* v = Member(key);
  if (v == nullptr) return;
  if (!v->is_number_integer()) {
    Fail(key, "needs a whole number");
  } else if (!IsInt(*v) || v->get<int64_t>() < lo || v->get<int64_t>() > hi) {
    // A whole number too big for int is reported as out of range, not as a wrong type: 3000000000
    // against 0 to 100 says "from 0 to 100". IsInt is tested first so that the int64_t reads after
    // it cannot wrap.
    Fail(key, "needs a whole number" + Between(lo, hi));
  } else {
    out = static_cast<int>(v->get<int64_t>());
  }
}

void TuningReader::Flag(const char* key, bool& out) {
  // Checked takes a plain function pointer, so this lambda can't capture anything. The numbers 0
  // and 1 are refused.
  if (const json* v = Checked(
          key, [](const json& j) { return j.is_boolean(); }, "needs true or false")) {
    out = v->get<bool>();
  }
}

void TuningReader::Text(const char* key, std::string& out) {
  if (const json* v = Checked(
          key, [](const json& j) { return j.is_string(); }, "needs a text")) {
    out = v->get<std::string>();
  }
}

namespace {

// Stands for "no bound": it lets each finite float through, and Within recognises it by equality
// to leave the bounds out of messages.
constexpr float kAnyFloat = std::numeric_limits<float>::max();

// 0 when `v` is `n` finite numbers within [lo, hi] (then in `out`), 1 when it is not `n` finite
// numbers, 2 when it is but one is outside.
int FixedNumbers(const json& v, size_t n, float* out, float lo = -kAnyFloat, float hi = kAnyFloat) {
  if (!v.is_array() || v.size() != n) return 1;
  // Types are checked for all entries before any bounds, so [5000, "a"] with a limit of 1000
  // returns 1, not 2. The copy comes last, which leaves `out` untouched on failure.
  for (size_t i = 0; i < n; ++i) {
    if (!IsFloat(v[i])) return 1;
  }
  for (size_t i = 0; i < n; ++i) {
    if (v[i].get<float>() < lo || v[i].get<float>() > hi) return 2;
  }
  for (size_t i = 0; i < n; ++i) out[i] = v[i].get<float>();
  return 0;
}

// " from lo to hi" for a bounded form, "" for the open one.
std::string Within(float lo, float hi) { return lo == -kAnyFloat && hi == kAnyFloat ? "" : Between(lo, hi); }

}  // namespace

void TuningReader::Vector(const char* key, engine::Vector2& out) { Vector(key, out, -kAnyFloat, kAnyFloat); }

void TuningReader::Vector(const char* key, engine::Vector3& out) { Vector(key, out, -kAnyFloat, kAnyFloat); }

void TuningReader::Vector(const char* key, engine::Vector2& out, float lo, float hi) {
  if (const json* v = Member(key)) {
    float f[2];
    // `f` is filled only when the result is 0. The bounds join the message only for result 2, as
    // in "needs 2 numbers from 0 to 10"; with a wrong shape they would hide the real cause.
    if (int bad = FixedNumbers(*v, 2, f, lo, hi); bad == 0)
      out = {f[0], f[1]};
    else
      Fail(key, "needs 2 numbers" + (bad == 2 ? Within(lo, hi) : ""));
  }
}

void TuningReader::Vector(const char* key, engine::Vector3& out, float lo, float hi) {
  if (const json* v = Member(key)) {
    float f[3];
    if (int bad = FixedNumbers(*v, 3, f, lo, hi); bad == 0)
      out = {f[0], f[1], f[2]};
    else
      Fail(key, "needs 3 numbers" + (bad == 2 ? Within(lo, hi) : ""));
  }
}

void TuningReader::Range(const char* key, engine::Vector2& out) { Range(key, out, -kAnyFloat, kAnyFloat); }

void TuningReader::Range(const char* key, engine::Vector2& out, float lo, float hi) {
  if (const json* v = Member(key)) {
    float f[2];
    int bad = FixedNumbers(*v, 2, f, lo, hi);
    // Equal ends are accepted. A reversed pair such as [2.5, 1.2] fails here with result 0, so its
    // message asks for the order and doesn't mention bounds.
    if (bad == 0 && f[0] <= f[1])
      out = {f[0], f[1]};
    else
      Fail(key, "needs [minimum, maximum]" + (bad == 2 ? Within(lo, hi) : ""));
  }
}

void TuningReader::Ranges(const char* key, std::vector<engine::Vector2>& out, size_t rows) {
  Ranges(key, out, rows, -kAnyFloat, kAnyFloat);
}

void TuningReader::Ranges(const char* key, std::vector<engine::Vector2>& out, size_t rows, float lo, float hi) {
  // The same number as minimum and maximum demands exactly that many rows.
  Ranges(key, out, rows, rows, lo, hi);
}

void TuningReader::Ranges(const char* key, std::vector<engine::Vector2>& out, size_t minRows, size_t maxRows, float lo,
                          float hi) {
  const json* v = Member(key);
  if (v == nullptr) return;
  if (!v->is_array() || v->size() < minRows || v->size() > maxRows) {
    // Reads "3" for an exact count and "3 to 5" when the counts differ.
    std::string rows = std::to_string(minRows);
    if (maxRows != minRows) rows += " to " + std::to_string(maxRows);
    Fail(key, "needs " + rows + " rows of [minimum, maximum]");
    return;
  }
  // Rows gather here first, so a bad third row doesn't leave `out` with two new ones.
  std::vector<engine::Vector2> read;
  for (size_t i = 0; i < v->size(); ++i) {
    float f[2];
    int bad = FixedNumbers((*v)[i], 2, f, lo, hi);
    if (bad != 0 || f[0] > f[1]) {
      // The index is added to the key and counts from 0, so the second row of "aiPause" is
      // reported as "/aiPause/1" at the root.
      Fail((std::string(key) + "/" + std::to_string(i)).c_str(),
           "needs [minimum, maximum]" + (bad == 2 ? Within(lo, hi) : ""));
      return;
    }
    read.emplace_back(f[0], f[1]);
  }
  out = std::move(read);
}

namespace {

// Shape covers a value that isn't a list, a wrong length or an entry of the wrong type; Range
// means the entries have the right type but at least one is out of bounds.
enum class ListRead { Ok, Shape, Range };

template <class T>
ListRead ReadNumbers(const json& v, size_t minCount, size_t maxCount, std::vector<T>& out, T lo, T hi) {
  // The general cap holds even when the caller asks for any length.
  maxCount = std::min(maxCount, TuningReader::kMaxListLength);
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return ListRead::Shape;
  std::vector<T> read;
  bool inRange = true;
  for (const json& item : v) {
    T value;
    if constexpr (std::is_integral_v<T>) {
      if (!item.is_number_integer()) return ListRead::Shape;
      if (!IsInt(item)) {
        // Noted rather than returned at once, because a later entry of the wrong type must still
        // win: [3000000000, "a"] is Shape, not Range. The value is skipped since it can't be
        // stored in an int.
        inRange = false;
        continue;
      }
      value = static_cast<T>(item.get<int64_t>());
    } else {
      if (!IsFloat(item)) return ListRead::Shape;
      value = item.get<T>();
    }
    inRange = inRange && value >= lo && value <= hi;
    read.push_back(value);
  }
  // `out` is replaced as a whole and only past this point, so a failed list leaves the defaults in
  // place.
  if (!inRange) return ListRead::Range;
  out = std::move(read);
  return ListRead::Ok;
}

std::string NumbersWhat(size_t minCount, size_t maxCount, bool whole) {
  // A maximum above the cap is treated as none here, so the message doesn't quote a length that
  // would be refused.
  if (maxCount > TuningReader::kMaxListLength) maxCount = TuningReader::kAnyLength;
  std::string kind = whole ? "whole numbers" : "finite numbers";
  // Counts 2 and 2 give "needs 2 whole numbers"; 1 and 8 give "needs a list of at least 1 and at
  // most 8 whole numbers".
  if (minCount == maxCount) return "needs " + std::to_string(minCount) + " " + kind;
  std::string what = "needs a list of";
  if (minCount > 0) what += " at least " + std::to_string(minCount);
  if (maxCount != TuningReader::kAnyLength)
    what += (minCount > 0 ? " and" : "") + std::string(" at most ") + std::to_string(maxCount);
  return what + " " + kind;
}

// The error of a list that was not read: its shape, or its range when the shape is right.
template <class T> std::string ListWhat(const json& v, size_t minCount, size_t maxCount, ListRead read, T lo, T hi) {
  constexpr bool whole = std::is_integral_v<T>;
  if (read == ListRead::Range) return NumbersWhat(minCount, maxCount, whole) + Between(lo, hi);
  // The list is too long although the caller set no maximum below the cap, so the message names
  // the cap: 5000 entries give "at most 4096".
  if (v.is_array() && v.size() > TuningReader::kMaxListLength && maxCount > TuningReader::kMaxListLength)
    return NumbersWhat(minCount, TuningReader::kMaxListLength, whole);
  return NumbersWhat(minCount, maxCount, whole);
}

}  // namespace

void TuningReader::Numbers(const char* key, std::vector<float>& out, size_t minCount, size_t maxCount) {
  const json* v = Member(key);
  if (v == nullptr) return;
  // With open bounds a finite float can't be out of range, so only the shape can be at fault.
  if (ReadNumbers(*v, minCount, maxCount, out, -kAnyFloat, kAnyFloat) != ListRead::Ok)
    Fail(key, ListWhat(*v, minCount, maxCount, ListRead::Shape, -kAnyFloat, kAnyFloat));
}

void TuningReader::Numbers(const char* key, std::vector<int>& out, size_t minCount, size_t maxCount) {
  const json* v = Member(key);
  if (v == nullptr) return;
  constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // An entry beyond int does come back as Range, but it is reported with the shape text, which
  // keeps the int limits out of the message.
  if (ReadNumbers(*v, minCount, maxCount, out, lo, hi) != ListRead::Ok)
    Fail(key, ListWhat(*v, minCount, maxCount, ListRead::Shape, lo, hi));
}

void TuningReader::Numbers(const char* key, std::vector<float>& out, size_t minCount, size_t maxCount, float lo,
                           float hi) {
  const json* v = Member(key);
  if (v == nullptr) return;
  // Passes the actual result on, so the message adds the bounds only when the shape was right.
  if (ListRead read = ReadNumbers(*v, minCount, maxCount, out, lo, hi); read != ListRead::Ok)
    Fail(key, ListWhat(*v, minCount, maxCount, read, lo, hi));
}

void TuningReader::Numbers(const char* key, std::vector<int>& out, size_t minCount, size_t maxCount, int lo, int hi) {
  const json* v = Member(key);
  if (v == nullptr) return;
  if (ListRead read = ReadNumbers(*v, minCount, maxCount, out, lo, hi); read != ListRead::Ok)
    Fail(key, ListWhat(*v, minCount, maxCount, read, lo, hi));
}

void TuningReader::NamedNumbers(const char* key, std::vector<std::pair<std::string, float>>& out) {
  NamedNumbers(key, out, -kAnyFloat, kAnyFloat);
}

void TuningReader::NamedNumbers(const char* key, std::vector<std::pair<std::string, float>>& out, float lo, float hi) {
  const json* v = Member(key);
  if (v == nullptr) return;
  if (!v->is_object() || v->size() > kMaxListLength) {
    Fail(key, "needs an object of at most " + std::to_string(kMaxListLength) + " numbers");
    return;
  }
  // Replaces the whole table on success: a default name that the file's object leaves out is gone,
  // not merged.
  std::vector<std::pair<std::string, float>> read;
  for (auto it = v->begin(); it != v->end(); ++it) {
    if (!IsFloat(it.value()) || it.value().get<float>() < lo || it.value().get<float>() > hi) {
      Fail((std::string(key) + "/" + it.key()).c_str(), "needs a finite number" + Within(lo, hi));
      return;
    }
    read.emplace_back(it.key(), it.value().get<float>());
  }
  out = std::move(read);
}

// Runs `readElement` on a nested reader for each entry. True means that a list of allowed length
// was there, not that its entries were good, so List also checks ok() before it replaces its
// output.
bool TuningReader::Each(const char* key, const std::function<void(TuningReader&)>& readElement, size_t maxCount) {
  const json* v = Member(key);
  if (v == nullptr) return false;
  if (!v->is_array()) {
    Fail(key, "needs a list");
    return false;
  }
  maxCount = std::min(maxCount, kMaxListLength);
  if (v->size() > maxCount) {
    Fail(key, "needs a list of at most " + std::to_string(maxCount) + " entries");
    return false;
  }
  // Testing ok() here stops at the first bad entry, so no further elements are built.
  for (size_t i = 0; i < v->size() && ok(); ++i) {
    std::string path = path_ + "/" + key + "/" + std::to_string(i);
    if (!(*v)[i].is_object()) {
      // Fail puts this reader's own path in front, so the key passed is relative, unlike the full
      // path given to the element reader.
      Fail((std::string(key) + "/" + std::to_string(i)).c_str(), "needs an object");
      break;
    }
    TuningReader element(&(*v)[i], path, state_);
    readElement(element);
  }
  return true;
}

void TuningReader::Object(const char* key, const std::function<void(TuningReader&)>& read) {
  const json* v = Member(key);
  if (v == nullptr) return;
  if (!v->is_object()) {
    Fail(key, "needs an object");
    return;
  }
  // The callback writes straight into the caller's variables, so members read before an error stay
  // changed; Parse covers that by reading into a copy that it drops on failure.
  TuningReader nested(v, path_ + "/" + key, state_);
  read(nested);
}

void TuningReader::Check(bool usable, const char* key, const std::string& what) {
  if (!usable) Reject(key, what);
}

void TuningReader::Require(const char* key) {
  // Looks the node up directly, because Member's null could also mean an earlier error. A member
  // present with a JSON null counts as there and is left to the typed read to refuse.
  if (ok() && node_->find(key) == node_->end()) Fail(key, "is missing");
}

void TuningReader::Reject(const char* key, const std::string& what) { Fail(key, what); }

bool TuningReader::ParseWith(const std::string& text, const std::function<void(TuningReader&)>& read,
                             std::string* error) {
  // Has to outlive the reader and its nested readers, which point into it.
  json root;
  auto state = std::make_shared<State>();
  // The root must be an object, since readers look members up by key.
  if (!engine::JsonReader::Parse(text, root) || !root.is_object()) {
    state->error = "the tuning is not a JSON object";
  } else {
    TuningReader reader(&root, "", state);
    read(reader);
  }
  // Also written on success, which clears any old text the caller had in the string.
  if (error != nullptr) *error = state->error;
  return state->error.empty();
}

void TuningReader::LoadWith(const std::string& assetPath,
                            const std::function<bool(const std::string& text, std::string* error)>& parse) {
  std::optional<std::string> text = engine::AssetRegistry::Get().ReadText(assetPath);
  // A missing file never reaches `parse`, so the caller's values stay as they were constructed.
  if (!text) {
    engine::Log::Error("Tuning not found: " + assetPath + "; the built-in values are used.");
    return;
  }
  std::string error;
  if (!parse(*text, &error))
    engine::Log::Error("Tuning " + assetPath + ": " + error + "; the built-in values are used.");
}

void TuningReader::Points(const char* key, std::vector<engine::Vector3>& out, const char* member) {
  // An element without `member` is not an error here: it keeps the value-initialised point that
  // List started it with.
  List<engine::Vector3>(key, out, [member](TuningReader& item, engine::Vector3& point) { item.Vector(member, point); });
}

void TuningReader::Points(const char* key, std::vector<engine::Vector2>& out, const char* member) {
  List<engine::Vector2>(key, out, [member](TuningReader& item, engine::Vector2& point) { item.Vector(member, point); });
}

void TuningReader::Points(const char* key, std::vector<engine::Vector3>& out, float lo, float hi, size_t maxCount,
                          const char* member) {
  // The bounds apply to each axis of a point, and `maxCount` goes through List to Each, which
  // still lowers it to the general cap.
  List<engine::Vector3>(
      key, out, [member, lo, hi](TuningReader& item, engine::Vector3& point) { item.Vector(member, point, lo, hi); },
      maxCount);
}

void TuningReader::Points(const char* key, std::vector<engine::Vector2>& out, float lo, float hi, size_t maxCount,
                          const char* member) {
  List<engine::Vector2>(
      key, out, [member, lo, hi](TuningReader& item, engine::Vector2& point) { item.Vector(member, point, lo, hi); },
      maxCount);
}

}  // namespace Vorn::Main

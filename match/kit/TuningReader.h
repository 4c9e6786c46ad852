#pragma once
// Reads a game's tuning file (JSON next to its templates) over a tuning struct whose member
// initialisers are the defaults, so every default is written once, in the struct. The struct
// lists its members in one function:
//
//   struct XTuning {
//     float speed = 0.8f;
//     std::vector<engine::Vector2> aiPause{{1.2f, 2.5f}, {0.8f, 1.6f}, {0.4f, 1.0f}};
//     void Read(TuningReader& r) {
//       r.Number("speed", speed);
//       r.Ranges("aiPause", aiPause, 3);  // one (min, max) row each for Easy, Medium, Hard
//     }
//   };
//   XTuning tuning = TuningReader::Load<XTuning>(assetPath);
//
// Every member is optional: one absent from the file keeps its default. A member present with the
// wrong shape (numbers must be finite as floats, whole numbers within int) is an error naming its
// JSON path ("/obstacleSpawnList/2/position: needs 3 numbers"); the file is then not used at all
// (Parse returns false, Load logs the error and keeps every default), so a half-read file never
// mixes with the defaults. The forms that take `lo` and `hi` also refuse a value outside what the
// game can play ("/dots/count: needs a whole number from 0 to 100"): give every count, size and
// real one, so that no file can make a match that never ends or never fits in memory. A list
// holds at most kMaxListLength elements unless its reader says fewer.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class TuningReader {
 public:
  // Reads `text` over `tuning` (through T::Read); false, with `tuning` unchanged and the reason in
  // `error`, when the text is not a JSON object or a member has the wrong shape.
  template <class T> static bool Parse(const std::string& text, T& tuning, std::string* error = nullptr) {
    T read = tuning;
    bool ok = ParseWith(
        text, [&read](TuningReader& r) { read.Read(r); }, error);
    if (ok) tuning = std::move(read);
    return ok;
  }
  // The tuning file at an asset path read over T's defaults; a missing or malformed file is
  // logged as an error and the defaults are used.
  template <class T> static T Load(const std::string& assetPath) {
    T tuning;
    LoadWith(assetPath, [&tuning](const std::string& text, std::string* error) { return Parse(text, tuning, error); });
    return tuning;
  }

  void Number(const char* key, float& out);
  void Number(const char* key, int& out);
  // Within [lo, hi].
  void Number(const char* key, float& out, float lo, float hi);
  void Number(const char* key, int& out, int lo, int hi);
  void Flag(const char* key, bool& out);
  void Text(const char* key, std::string& out);
  void Vector(const char* key, engine::Vector2& out);
  void Vector(const char* key, engine::Vector3& out);
  // Every component within [lo, hi].
  void Vector(const char* key, engine::Vector2& out, float lo, float hi);
  void Vector(const char* key, engine::Vector3& out, float lo, float hi);
  // [min, max] with min <= max (both within [lo, hi] in the bounded form).
  void Range(const char* key, engine::Vector2& out);
  void Range(const char* key, engine::Vector2& out, float lo, float hi);
  // Exactly `rows` ranges, one per difficulty row (see ComputerSeat::DifficultyRow).
  void Ranges(const char* key, std::vector<engine::Vector2>& out, size_t rows);
  void Ranges(const char* key, std::vector<engine::Vector2>& out, size_t rows, float lo, float hi);
  // From `minRows` to `maxRows` ranges (a table whose last rows are optional).
  void Ranges(const char* key, std::vector<engine::Vector2>& out, size_t minRows, size_t maxRows, float lo, float hi);
  // A list of numbers with `minCount` to `maxCount` entries; the whole-numbers form refuses
  // fractions.
  static constexpr size_t kAnyLength = static_cast<size_t>(-1);
  static constexpr size_t kMaxListLength = 4096;
  void Numbers(const char* key, std::vector<float>& out, size_t minCount = 0, size_t maxCount = kAnyLength);
  void Numbers(const char* key, std::vector<int>& out, size_t minCount = 0, size_t maxCount = kAnyLength);
  // Every entry within [lo, hi].
  void Numbers(const char* key, std::vector<float>& out, size_t minCount, size_t maxCount, float lo, float hi);
  void Numbers(const char* key, std::vector<int>& out, size_t minCount, size_t maxCount, int lo, int hi);
  // An object of name -> number, kept in file order.
  void NamedNumbers(const char* key, std::vector<std::pair<std::string, float>>& out);
  void NamedNumbers(const char* key, std::vector<std::pair<std::string, float>>& out, float lo, float hi);
  // An array of at most `maxCount` elements, each read over a default T by `readItem`.
  template <class T>
  void List(const char* key, std::vector<T>& out, const std::function<void(TuningReader&, T&)>& readItem,
            size_t maxCount = kMaxListLength) {
    std::vector<T> items;
    bool present = Each(
        key,
        [&items, &readItem](TuningReader& element) {
          T item{};
          readItem(element, item);
          items.push_back(std::move(item));
        },
        maxCount);
    if (present && ok()) out = std::move(items);
  }
  // A list of points, each an object whose `member` holds the point ([{"position": [x, y, z]}, ...]).
  void Points(const char* key, std::vector<engine::Vector3>& out, const char* member = "position");
  void Points(const char* key, std::vector<engine::Vector2>& out, const char* member = "point");
  // The same with every axis of every point within [lo, hi], and at most `maxCount` points.
  void Points(const char* key, std::vector<engine::Vector3>& out, float lo, float hi, size_t maxCount,
              const char* member = "position");
  void Points(const char* key, std::vector<engine::Vector2>& out, float lo, float hi, size_t maxCount,
              const char* member = "point");
  // The members of a nested object.
  void Object(const char* key, const std::function<void(TuningReader&)>& read);
  // An error when the member is absent.
  void Require(const char* key);
  // An error for a member whose shape is right but which breaks a rule of the game (a list too
  // short, ranges with a gap, a negative size, zero gravity): the file is then not used, as for a
  // wrong shape. `Check` is the same unless `usable`.
  void Reject(const char* key, const std::string& what);
  void Check(bool usable, const char* key, const std::string& what);

  bool ok() const;
  // The first error, "" when none.
  const std::string& error() const;

 private:
  struct State;
  TuningReader(const nlohmann::ordered_json* node, std::string path, std::shared_ptr<State> state);
  static bool ParseWith(const std::string& text, const std::function<void(TuningReader&)>& read, std::string* error);
  static void LoadWith(const std::string& assetPath,
                       const std::function<bool(const std::string& text, std::string* error)>& parse);
  bool Each(const char* key, const std::function<void(TuningReader&)>& readElement, size_t maxCount);
  // The member, or nullptr when absent (or after an error).
  const nlohmann::ordered_json* Member(const char* key) const;
  // The member when it is present and `is` holds for it; an error `what` when it is present
  // otherwise.
  const nlohmann::ordered_json* Checked(const char* key, bool (*is)(const nlohmann::ordered_json&),
                                        const std::string& what);
  void Fail(const char* key, const std::string& what);

  const nlohmann::ordered_json* node_;
  std::string path_;
  std::shared_ptr<State> state_;
};

}  // namespace Vorn::Main

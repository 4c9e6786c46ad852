#include "match/kit/TuningReader.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace Vorn::Main {

using json = nlohmann::ordered_json;

struct TuningReader::State {
  std::string error;
};

TuningReader::TuningReader(const json* node, std::string path, std::shared_ptr<State> state)
    : node_(node), path_(std::move(path)), state_(std::move(state)) {}

bool TuningReader::ok() const { return state_->error.empty(); }
const std::string& TuningReader::error() const { return state_->error; }

void TuningReader::Fail(const char* key, const std::string& what) {
  if (ok()) state_->error = path_ + "/" + key + ": " + what;
}

const json* TuningReader::Member(const char* key) const {
  if (!ok()) return nullptr;
  auto it = node_->find(key);
  return it == node_->end() ? nullptr : &*it;
}

const json* TuningReader::Checked(const char* key, bool (*is)(const json&), const std::string& what) {
  const json* v = Member(key);
  if (v == nullptr || is(*v)) return v;
  Fail(key, what);
  return nullptr;
}

namespace {

// A JSON number a float holds (1e39 does not).
bool IsFloat(const json& j) { return j.is_number() && std::isfinite(j.get<float>()); }

}  // namespace

void TuningReader::Number(const char* key, float& out) {
  if (const json* v = Checked(key, IsFloat, "needs a finite number")) out = v->get<float>();
}

void TuningReader::Number(const char* key, int& out) {
  if (const json* v = Checked(
          key, [](const json& j) { return j.is_number_integer(); }, "needs a whole number")) {
    out = v->get<int>();
  }
}

void TuningReader::Flag(const char* key, bool& out) {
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

bool FixedNumbers(const json& v, size_t n, float* out) {
  if (!v.is_array() || v.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!IsFloat(v[i])) return false;
  }
  for (size_t i = 0; i < n; ++i) out[i] = v[i].get<float>();
  return true;
}

}  // namespace

void TuningReader::Vector(const char* key, engine::Vector2& out) {
  if (const json* v = Member(key)) {
    float f[2];
    if (FixedNumbers(*v, 2, f))
      out = {f[0], f[1]};
    else
      Fail(key, "needs 2 numbers");
  }
}

void TuningReader::Vector(const char* key, engine::Vector3& out) {
  if (const json* v = Member(key)) {
    float f[3];
    if (FixedNumbers(*v, 3, f))
      out = {f[0], f[1], f[2]};
    else
      Fail(key, "needs 3 numbers");
  }
}

void TuningReader::Range(const char* key, engine::Vector2& out) {
  if (const json* v = Member(key)) {
    float f[2];
    if (FixedNumbers(*v, 2, f) && f[0] <= f[1])
      out = {f[0], f[1]};
    else
      Fail(key, "needs [minimum, maximum]");
  }
}

void TuningReader::Ranges(const char* key, std::vector<engine::Vector2>& out, size_t rows) {
  const json* v = Member(key);
  if (v == nullptr) return;
  if (!v->is_array() || v->size() != rows) {
    Fail(key, "needs " + std::to_string(rows) + " rows of [minimum, maximum]");
    return;
  }
  std::vector<engine::Vector2> read;
  for (size_t i = 0; i < rows; ++i) {
    float f[2];
    if (!FixedNumbers((*v)[i], 2, f) || f[0] > f[1]) {
      Fail((std::string(key) + "/" + std::to_string(i)).c_str(), "needs [minimum, maximum]");
      return;
    }
    read.emplace_back(f[0], f[1]);
  }
  out = std::move(read);
}

namespace {

template <class T> bool ReadNumbers(const json& v, size_t minCount, size_t maxCount, std::vector<T>& out) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  std::vector<T> read;
  for (const json& item : v) {
    if constexpr (std::is_integral_v<T>) {
      if (!item.is_number_integer()) return false;
      const long long n = item.get<long long>();
      if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return false;
    } else if (!IsFloat(item)) {
      return false;
    }
    read.push_back(item.get<T>());
  }
  out = std::move(read);
  return true;
}

std::string NumbersWhat(size_t minCount, size_t maxCount, bool whole) {
  std::string kind = whole ? "whole numbers" : "finite numbers";
  if (minCount == maxCount) return "needs " + std::to_string(minCount) + " " + kind;
  std::string what = "needs a list of";
  if (minCount > 0) what += " at least " + std::to_string(minCount);
  if (maxCount != TuningReader::kAnyLength)
    what += (minCount > 0 ? " and" : "") + std::string(" at most ") + std::to_string(maxCount);
  return what + " " + kind;
}

}  // namespace

void TuningReader::Numbers(const char* key, std::vector<float>& out, size_t minCount, size_t maxCount) {
  if (const json* v = Member(key); v != nullptr && !ReadNumbers(*v, minCount, maxCount, out))
    Fail(key, NumbersWhat(minCount, maxCount, false));
}

void TuningReader::Numbers(const char* key, std::vector<int>& out, size_t minCount, size_t maxCount) {
  if (const json* v = Member(key); v != nullptr && !ReadNumbers(*v, minCount, maxCount, out))
    Fail(key, NumbersWhat(minCount, maxCount, true));
}

void TuningReader::NamedNumbers(const char* key, std::vector<std::pair<std::string, float>>& out) {
  const json* v = Member(key);
  if (v == nullptr) return;
  if (!v->is_object()) {
    Fail(key, "needs an object of numbers");
    return;
  }
  std::vector<std::pair<std::string, float>> read;
  for (auto it = v->begin(); it != v->end(); ++it) {
    if (!IsFloat(it.value())) {
      Fail((std::string(key) + "/" + it.key()).c_str(), "needs a finite number");
      return;
    }
    read.emplace_back(it.key(), it.value().get<float>());
  }
  out = std::move(read);
}

bool TuningReader::Each(const char* key, const std::function<void(TuningReader&)>& readElement) {
  const json* v = Member(key);
  if (v == nullptr) return false;
  if (!v->is_array()) {
    Fail(key, "needs a list");
    return false;
  }
  for (size_t i = 0; i < v->size() && ok(); ++i) {
    std::string path = path_ + "/" + key + "/" + std::to_string(i);
    if (!(*v)[i].is_object()) {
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
  TuningReader nested(v, path_ + "/" + key, state_);
  read(nested);
}

void TuningReader::Check(bool usable, const char* key, const std::string& what) {
  if (!usable) Reject(key, what);
}

void TuningReader::Require(const char* key) {
  if (ok() && node_->find(key) == node_->end()) Fail(key, "is missing");
}

void TuningReader::Reject(const char* key, const std::string& what) { Fail(key, what); }

bool TuningReader::ParseWith(const std::string& text, const std::function<void(TuningReader&)>& read,
                             std::string* error) {
  json root;
  auto state = std::make_shared<State>();
  if (!engine::JsonReader::Parse(text, root) || !root.is_object()) {
    state->error = "the tuning is not a JSON object";
  } else {
    TuningReader reader(&root, "", state);
    read(reader);
  }
  if (error != nullptr) *error = state->error;
  return state->error.empty();
}

void TuningReader::LoadWith(const std::string& assetPath,
                            const std::function<bool(const std::string& text, std::string* error)>& parse) {
  std::optional<std::string> text = engine::AssetRegistry::Get().ReadText(assetPath);
  if (!text) {
    engine::Log::Error("Tuning not found: " + assetPath + "; the built-in values are used.");
    return;
  }
  std::string error;
  if (!parse(*text, &error))
    engine::Log::Error("Tuning " + assetPath + ": " + error + "; the built-in values are used.");
}

void TuningReader::Points(const char* key, std::vector<engine::Vector3>& out, const char* member) {
  List<engine::Vector3>(key, out, [member](TuningReader& item, engine::Vector3& point) { item.Vector(member, point); });
}

void TuningReader::Points(const char* key, std::vector<engine::Vector2>& out, const char* member) {
  List<engine::Vector2>(key, out, [member](TuningReader& item, engine::Vector2& point) { item.Vector(member, point); });
}

}  // namespace Vorn::Main

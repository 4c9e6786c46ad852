#pragma once
// The two JSON conversions of models, over one JSON engine (ordered, so written members keep
// their declared order):
//   FieldMapping  - public fields and private fields marked serialisable; no properties.
//   ObjectMapper  - public fields and properties.
// A model lists its members once, in declaration order, in `void VisitJson(VornJsonMembers& m)`:
//   m.Field("mName", mName);                 public field: both conversions
//   m.Serialized("mSecret", mSecret);        private field marked serialisable: field mapping only
//   m.Property("Name", getter, setter);      property: object mapper only (no setter: written only)
// Reading skips unknown members, leaves absent ones (and ones of the wrong type) at their
// defaults, and takes an integer for a 64-bit or a floating member. Never throws.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace Vorn {

using OrderedJson = nlohmann::ordered_json;

enum class VornJsonMode { FieldMapping, ObjectMapper };

class VornJsonMembers;

template <class T>
concept VornJsonModel = requires(T& t, VornJsonMembers& m) {
  t.VisitJson(m);
};

template <class T, class Enable = void> struct VornJsonValue;

class VornJsonMembers {
 public:
  VornJsonMembers(VornJsonMode mode, OrderedJson* out) : mode_(mode), out_(out) {}
  VornJsonMembers(VornJsonMode mode, const OrderedJson* in) : mode_(mode), in_(in) {}

  VornJsonMode mode() const { return mode_; }
  bool writing() const { return out_ != nullptr; }

  template <class V> void Field(const char* name, V& value) { Member(name, value); }
  template <class V> void Serialized(const char* name, V& value) {
    if (mode_ == VornJsonMode::FieldMapping) Member(name, value);
  }
  template <class Get, class Set> void Property(const char* name, Get get, Set set) {
    if (mode_ != VornJsonMode::ObjectMapper) return;
    using V = std::decay_t<decltype(get())>;
    if (out_) {
      (*out_)[name] = VornJsonValue<V>::Write(get(), mode_);
    } else if (auto it = in_->find(name); it != in_->end()) {
      V v{};
      if (VornJsonValue<V>::Read(*it, v, mode_)) set(std::move(v));
    }
  }
  template <class Get> void Property(const char* name, Get get) {
    if (mode_ == VornJsonMode::ObjectMapper && out_) {
      using V = std::decay_t<decltype(get())>;
      (*out_)[name] = VornJsonValue<V>::Write(get(), mode_);
    }
  }

 private:
  template <class V> void Member(const char* name, V& value) {
    if (out_) {
      (*out_)[name] = VornJsonValue<V>::Write(value, mode_);
    } else if (auto it = in_->find(name); it != in_->end()) {
      V v = value;
      if (VornJsonValue<V>::Read(*it, v, mode_)) value = std::move(v);
    }
  }

  VornJsonMode mode_;
  OrderedJson* out_ = nullptr;
  const OrderedJson* in_ = nullptr;
};

// Conversions of one value. Read returns false (leaving the value alone) on a type mismatch.
template <> struct VornJsonValue<bool> {
  static OrderedJson Write(bool v, VornJsonMode) { return v; }
  static bool Read(const OrderedJson& j, bool& v, VornJsonMode) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
  }
};

template <class T> struct VornJsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static OrderedJson Write(T v, VornJsonMode) { return v; }
  static bool Read(const OrderedJson& j, T& v, VornJsonMode) {
    if (j.is_number_unsigned()) {
      uint64_t u = j.get<uint64_t>();
      if (u > uint64_t(std::numeric_limits<T>::max())) return false;
      v = T(u);
      return true;
    }
    if (j.is_number_integer()) {
      int64_t i = j.get<int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (i < 0 || uint64_t(i) > uint64_t(std::numeric_limits<T>::max())) return false;
      } else {
        if (i < int64_t(std::numeric_limits<T>::min()) || i > int64_t(std::numeric_limits<T>::max())) return false;
      }
      v = T(i);
      return true;
    }
    return false;
  }
};

template <class T> struct VornJsonValue<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static OrderedJson Write(T v, VornJsonMode m) { return VornJsonValue<U>::Write(U(v), m); }
  static bool Read(const OrderedJson& j, T& v, VornJsonMode m) {
    U u{};
    if (!VornJsonValue<U>::Read(j, u, m)) return false;
    v = T(u);
    return true;
  }
};

template <class T> struct VornJsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static OrderedJson Write(T v, VornJsonMode) {
    if (!std::isfinite(v)) return 0.0;  // JSON has no NaN or infinity
    if constexpr (std::is_same_v<T, float>) {
      // The shortest text of the float, so 0.1f is written 0.1 and not 0.10000000149011612.
      char buf[48];
      auto r = std::to_chars(buf, buf + sizeof(buf) - 1, v);
      *r.ptr = '\0';
      return std::strtod(buf, nullptr);
    }
    return double(v);
  }
  static bool Read(const OrderedJson& j, T& v, VornJsonMode) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<T>::max())) return false;
    v = T(d);
    return true;
  }
};

template <> struct VornJsonValue<std::string> {
  static OrderedJson Write(const std::string& v, VornJsonMode) { return v; }
  static bool Read(const OrderedJson& j, std::string& v, VornJsonMode) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
  }
};

// An absent value (null) kept apart from an empty one.
template <class T> struct VornJsonValue<std::optional<T>> {
  static OrderedJson Write(const std::optional<T>& v, VornJsonMode m) {
    return v ? VornJsonValue<T>::Write(*v, m) : OrderedJson(nullptr);
  }
  static bool Read(const OrderedJson& j, std::optional<T>& v, VornJsonMode m) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    T t{};
    if (!VornJsonValue<T>::Read(j, t, m)) return false;
    v = std::move(t);
    return true;
  }
};

template <class T> struct VornJsonValue<std::vector<T>> {
  static OrderedJson Write(const std::vector<T>& v, VornJsonMode m) {
    OrderedJson a = OrderedJson::array();
    for (const auto& e : v) a.push_back(VornJsonValue<T>::Write(e, m));
    return a;
  }
  // Elements of the wrong type are left out.
  static bool Read(const OrderedJson& j, std::vector<T>& v, VornJsonMode m) {
    if (!j.is_array()) return false;
    std::vector<T> out;
    out.reserve(j.size());
    for (const auto& e : j) {
      T t{};
      if (VornJsonValue<T>::Read(e, t, m)) out.push_back(std::move(t));
    }
    v = std::move(out);
    return true;
  }
};

template <class T> struct VornJsonValue<std::map<std::string, T>> {
  static OrderedJson Write(const std::map<std::string, T>& v, VornJsonMode m) {
    OrderedJson o = OrderedJson::object();
    for (const auto& [k, e] : v) engine::JsonReader::AppendUniqueMember(o, k, VornJsonValue<T>::Write(e, m));
    return o;
  }
  static bool Read(const OrderedJson& j, std::map<std::string, T>& v, VornJsonMode m) {
    if (!j.is_object()) return false;
    std::map<std::string, T> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      T t{};
      if (VornJsonValue<T>::Read(it.value(), t, m)) out[it.key()] = std::move(t);
    }
    v = std::move(out);
    return true;
  }
};

// Nested models.
template <VornJsonModel T> struct VornJsonValue<T> {
  static OrderedJson Write(const T& v, VornJsonMode m) {
    OrderedJson o = OrderedJson::object();
    VornJsonMembers members(m, &o);
    const_cast<T&>(v).VisitJson(members);
    return o;
  }
  static bool Read(const OrderedJson& j, T& v, VornJsonMode m) {
    if (!j.is_object()) return false;
    VornJsonMembers members(m, &j);
    v.VisitJson(members);
    return true;
  }
};

// A null pointer is written null; reading makes a new object.
template <VornJsonModel T> struct VornJsonValue<std::shared_ptr<T>> {
  static OrderedJson Write(const std::shared_ptr<T>& v, VornJsonMode m) {
    return v ? VornJsonValue<T>::Write(*v, m) : OrderedJson(nullptr);
  }
  static bool Read(const OrderedJson& j, std::shared_ptr<T>& v, VornJsonMode m) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    auto t = std::make_shared<T>();
    if (!VornJsonValue<T>::Read(j, *t, m)) return false;
    v = std::move(t);
    return true;
  }
};

}  // namespace Vorn

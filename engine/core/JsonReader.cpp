#include "engine/core/JsonReader.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Members = Json::object_t::Container;  // the ordered object's vector of members

// Objects up to this size are searched member by member; larger ones get a hash index.
constexpr size_t kLinearSearchLimit = 16;

// Open-addressing index of an object's members by name: slots hold member positions + 1 (0 is
// free), with each member's hash kept beside, so names are neither copied nor rehashed.
class MemberIndex {
 public:
  explicit MemberIndex(const Members& members) : slots_(64, 0), mask_(63) {
    for (size_t i = 0; i < members.size(); ++i) Add(i, std::hash<std::string>{}(members[i].first));
  }
  // The position of `name`, or members.size(); `hash` receives the name's hash.
  size_t Find(const Members& members, const std::string& name, size_t& hash) const {
    hash = std::hash<std::string>{}(name);
    for (size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      size_t at = slots_[slot];
      if (at == 0) return members.size();
      if (hashes_[at - 1] == hash && members[at - 1].first == name) return at - 1;
    }
  }
  // Indexes the member at `at` (the next position), whose name hashes to `hash`.
  void Add(size_t at, size_t hash) {
    hashes_.push_back(hash);
    if (hashes_.size() * 2 <= slots_.size()) {
      Place(at, hash);
      return;
    }
    // Kept at most half full, so probes stay short.
    slots_.assign(slots_.size() * 2, 0);
    mask_ = slots_.size() - 1;
    for (size_t i = 0; i < hashes_.size(); ++i) Place(i, hashes_[i]);
  }

 private:
  void Place(size_t at, size_t hash) {
    size_t slot = hash & mask_;
    while (slots_[slot] != 0) slot = (slot + 1) & mask_;
    slots_[slot] = at + 1;
  }
  std::vector<size_t> slots_;
  std::vector<size_t> hashes_;
  size_t mask_;
};

class Builder {
 public:
  explicit Builder(int maxDepth) : maxDepth_(maxDepth) {}

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool v) { return Put(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return Put(Json(v)); }
  bool string(std::string& v) { return Put(Json(std::move(v))); }
  bool binary(Json::binary_t& v) { return Put(Json(std::move(v))); }

  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& name) {
    Frame& f = stack_.back();
    Members& members = f.value->get_ref<Json::object_t&>();
    size_t hash = 0;
    size_t at = members.size();
    if (f.index) {
      at = f.index->Find(members, name, hash);
    } else {
      for (size_t i = 0; i < members.size() && at == members.size(); ++i)
        if (members[i].first == name) at = i;
    }
    if (at < members.size()) {
      members[at].second = nullptr;
    } else {
      members.emplace_back(std::move(name), nullptr);
      at = members.size() - 1;
      if (f.index)
        f.index->Add(at, hash);
      else if (members.size() > kLinearSearchLimit)
        f.index = std::make_unique<MemberIndex>(members);
    }
    slot_ = &members[at].second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  Json& result() { return root_; }

 private:
  struct Frame {
    Json* value;
    std::unique_ptr<MemberIndex> index;
  };

  // Where the next value goes: the root, the member named last, or the end of the open array.
  // Pointers into a container stay valid while it is open: nothing is appended to a container
  // while one of its elements is being filled.
  Json* Place(Json&& v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Json* parent = stack_.back().value;
    if (parent->is_array()) {
      auto& items = parent->get_ref<Json::array_t&>();
      items.push_back(std::move(v));
      return &items.back();
    }
    *slot_ = std::move(v);
    return slot_;
  }

  bool Put(Json&& v) {
    Place(std::move(v));
    return true;
  }

  bool Open(Json&& empty) {
    if (static_cast<int>(stack_.size()) >= maxDepth_) return false;
    Json* v = Place(std::move(empty));
    stack_.push_back(Frame{v, nullptr});
    return true;
  }

  bool Close() {
    stack_.pop_back();
    return true;
  }

  int maxDepth_;
  Json root_;
  Json* slot_ = nullptr;
  std::vector<Frame> stack_;
};

}  // namespace

bool JsonReader::Parse(std::string_view text, nlohmann::ordered_json& out, int maxDepth) {
  Builder builder(maxDepth);
  bool ok = false;
  try {
    ok = Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true);
  } catch (...) {
    ok = false;  // allocation failure; the reader itself reports errors through parse_error
  }
  if (!ok) return false;
  out = std::move(builder.result());
  return true;
}

void JsonReader::AppendUniqueMember(nlohmann::ordered_json& object, std::string name, nlohmann::ordered_json value) {
  static_cast<Members&>(object.get_ref<Json::object_t&>()).emplace_back(std::move(name), std::move(value));
}

}  // namespace engine

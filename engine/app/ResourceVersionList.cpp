/*
 * Turns the JSON version list into checked entries and back, and decides which resource names may
 * be stored. Parse checks each entry in turn, passing its name through NameProblem before reading
 * the other members, and runs FindClash once the whole set is known. The first fault ends the
 * parse with a message and no list, so a caller never gets a partly read one. ToJson writes the
 * same members that Parse reads, and Hash yields the signed 32-bit form that the hash members
 * hold.
 */
#include "engine/app/ResourceVersionList.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <zlib.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// An integer member within [lo, hi]; no fractions, no conversions of out-of-range values.
bool ReadInteger(const Json& object, const char* key, int64_t lo, int64_t hi, int64_t& out, std::string& error,
                 const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) {
    error = "Version list has no '" + std::string(key) + "'" + where + ".";
    return false;
  }
  bool inRange = false;
  // The JSON library keeps a parsed number without a minus sign as unsigned, and is_number_integer
  // is true for it too, so this test must come first: read as int64_t, a huge value would wrap to
  // a negative one. Comparing with hi alone is enough because each call here passes a lo of zero
  // or less. A HashCode of 3000000000 is therefore refused, not wrapped, and 1.0 counts as a
  // float.
  if (it->is_number_unsigned()) {
    uint64_t v = it->get<uint64_t>();
    inRange = v <= static_cast<uint64_t>(hi);
    if (inRange) out = static_cast<int64_t>(v);
  } else if (it->is_number_integer()) {
    int64_t v = it->get<int64_t>();
    inRange = v >= lo && v <= hi;
    if (inRange) out = v;
  } else {
    error = "Version list member '" + std::string(key) + "'" + where + " is not an integer.";
    return false;
  }
  if (!inRange) {
    error = "Version list member '" + std::string(key) + "'" + where + " is out of range (" + it->dump() + ").";
    return false;
  }
  return true;
}

bool ReadText(const Json& object, const char* key, std::string& out, std::string& error, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return true;  // optional
  if (!it->is_string()) {
    error = "Version list member '" + std::string(key) + "'" + where + " is not a text.";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// Two resources clash when they would be written to the same path (one name for variants that
// meet: either is for every variant, or both are the same), or when one's name is a folder on
// the other's path ("Base" and "Base/base.bin"): the second can then never be stored.
bool FindClash(const std::vector<ResourceVersionList::Resource>& resources, std::string& error) {
  struct Variants {
    bool forAll = false;  // an entry for every variant
    std::unordered_set<std::string> named;
  };
  std::unordered_map<std::string, Variants> variantsByName;
  for (const auto& r : resources) {
    Variants& v = variantsByName[r.name];
    // With "a" listed for "en", a second entry for "fr" passes, but another for "en" or one
    // without a variant is refused. Once an entry without a variant is in, no other entry of that
    // name passes.
    bool taken = r.variant.empty() ? (v.forAll || !v.named.empty()) : (v.forAll || v.named.count(r.variant) != 0);
    if (taken) {
      error = "Version list names resource '" + r.name + "' twice.";
      return true;
    }
    if (r.variant.empty())
      v.forAll = true;
    else
      v.named.insert(r.variant);
  }
  // In name order, the names inside folder "N" follow the first name not below "N/".
  std::vector<std::string_view> names;
  names.reserve(variantsByName.size());
  // The views point into the map's keys, so the map must stay unchanged while names is in use.
  for (const auto& [name, variants] : variantsByName) names.emplace_back(name);
  std::sort(names.begin(), names.end());
  for (std::string_view name : names) {
    std::string folder = std::string(name) + "/";
    // The next name in order is not enough: "Base", "Base-x", "Base/b" sort this way because '-'
    // comes before '/'. Searching for "Base/" skips "Base-x" and lands on "Base/b". Variants play
    // no part here, so the two names clash even when their variants differ.
    auto inside = std::lower_bound(names.begin(), names.end(), std::string_view(folder));
    if (inside != names.end() && inside->substr(0, folder.size()) == folder) {
      error = "Version list names resource '" + std::string(name) + "', which is also a folder of '" +
              std::string(*inside) + "'.";
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<ResourceVersionList> ResourceVersionList::Parse(const std::string& text, std::string& error) {
  Json j;
  if (!JsonReader::Parse(text, j) || !j.is_object()) {
    error = "Version list is not a JSON object.";
    return std::nullopt;
  }
  constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
  constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
  ResourceVersionList list;
  int64_t version = 0;
  if (!ReadInteger(j, "InternalResourceVersion", kInt32Min, kInt32Max, version, error, "")) return std::nullopt;
  list.internalResourceVersion = static_cast<int>(version);
  auto resources = j.find("Resources");
  if (resources == j.end() || !resources->is_array()) {
    error = "Version list has no 'Resources' array.";
    return std::nullopt;
  }
  list.resources.reserve(resources->size());
  for (const Json& r : *resources) {
    // Each accepted entry is appended and each bad one ends the parse, so the list's size is the
    // zero-based index of the current entry.
    const std::string where = " of resource " + std::to_string(list.resources.size());
    if (!r.is_object()) {
      error = "Version list entry " + std::to_string(list.resources.size()) + " is not an object.";
      return std::nullopt;
    }
    Resource res;
    auto name = r.find("Name");
    if (name == r.end() || !name->is_string()) {
      error = "Version list has no 'Name'" + where + ".";
      return std::nullopt;
    }
    res.name = name->get<std::string>();
    if (std::string problem = NameProblem(res.name); !problem.empty()) {
      error = "Version list refused: " + problem;
      return std::nullopt;
    }
    const std::string of = " of '" + res.name + "'";
    int64_t length = 0, hash = 0;
    if (!ReadText(r, "Variant", res.variant, error, of) || !ReadText(r, "Group", res.group, error, of) ||
        !ReadInteger(r, "Length", 0, kMaxLength, length, error, of) ||
        !ReadInteger(r, "HashCode", kInt32Min, kInt32Max, hash, error, of))
      return std::nullopt;
    res.length = length;
    res.hashCode = static_cast<int32_t>(hash);
    // An entry without the zip members is downloaded as it is, so they start as copies of the
    // plain length and hash. The contains tests are needed because ReadInteger treats a missing
    // member as an error.
    int64_t zipLength = length, zipHash = hash;
    if ((r.contains("ZipLength") && !ReadInteger(r, "ZipLength", 0, kMaxLength, zipLength, error, of)) ||
        (r.contains("ZipHashCode") && !ReadInteger(r, "ZipHashCode", kInt32Min, kInt32Max, zipHash, error, of)))
      return std::nullopt;
    res.zipLength = zipLength;
    res.zipHashCode = static_cast<int32_t>(zipHash);
    list.resources.push_back(std::move(res));
  }
  if (FindClash(list.resources, error)) return std::nullopt;
  return list;
}

std::string ResourceVersionList::ToJson() const {
  nlohmann::ordered_json j;
  j["InternalResourceVersion"] = internalResourceVersion;
  // Set before the loop so that a list without resources still gets an empty array, which Parse
  // requires.
  j["Resources"] = nlohmann::ordered_json::array();
  for (auto& r : resources) {
    j["Resources"].push_back({{"Name", r.name},
                              {"Variant", r.variant},
                              {"Group", r.group},
                              {"Length", r.length},
                              {"HashCode", r.hashCode},
                              {"ZipLength", r.zipLength},
                              {"ZipHashCode", r.zipHashCode}});
  }
  // With the default handler, dump throws on text that is not valid UTF-8; replace writes a
  // substitute character instead.
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int32_t ResourceVersionList::Hash(const uint8_t* data, size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (size > 0) {
    // zlib takes the length as a uInt, usually 32 bits, so a larger buffer goes in pieces with the
    // checksum carried over: 2.5 GiB takes rounds of 1, 1 and 0.5 GiB. An empty buffer skips the
    // loop and hashes to 0.
    uInt chunk = size > (1u << 30) ? (1u << 30) : static_cast<uInt>(size);
    crc = crc32(crc, data, chunk);
    data += chunk;
    size -= chunk;
  }
  // uLong can be 64 bits wide, so the value is cut to 32 bits first and then read as signed:
  // 0xFFFFFFFF becomes -1, which fits the range Parse accepts.
  return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

std::string ResourceVersionList::NameProblem(const std::string& name) {
  // A name too long to store is shown by its start only.
  const std::string shown = name.size() > 80 ? name.substr(0, 80) + "..." : name;
  // Comes first so that the later messages, which quote the whole name, stay bounded.
  if (name.size() > kMaxNameBytes)
    return "Resource name '" + shown + "' is invalid: it is longer than " + std::to_string(kMaxNameBytes) + " bytes (" +
           std::to_string(name.size()) + ").";
  const std::string leaves = "Resource name '" + name + "' is invalid: it would leave the resource folder.";
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find(':') != std::string::npos)
    return leaves;
  // The unsigned type matters: as signed chars, the bytes of non-ASCII UTF-8 text would be
  // negative and be refused as control characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return leaves;
  size_t start = 0, depth = 0;
  while (true) {
    size_t slash = name.find('/', start);
    std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // An empty part comes from a doubled slash or one at the end, so "a//b" and "a/" are both
    // refused.
    if (part.empty() || part == "." || part == "..") return leaves;
    if (part.size() > kMaxNamePartBytes)
      return "Resource name '" + shown + "' is invalid: a part of it is longer than " +
             std::to_string(kMaxNamePartBytes) + " bytes.";
    // The last part counts as well: "a/b/c" reaches a depth of 3.
    if (++depth > kMaxNameDepth)
      return "Resource name '" + shown + "' is invalid: it is more than " + std::to_string(kMaxNameDepth) +
             " folders deep.";
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  const std::string suffix = kDownloadSuffix;
  // The list's own file name is refused only as the whole name, while the download suffix is
  // refused at the end of a name in whatever folder.
  if (name == kLocalFileName ||
      (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0))
    return "Resource name '" + name + "' is invalid: the update folder keeps that name for itself.";
  return {};
}

bool ResourceVersionList::IsSafeName(const std::string& name) { return NameProblem(name).empty(); }

}  // namespace engine

#include "engine/app/ResourceVersionList.h"

#include <exception>

#include <nlohmann/json.hpp>
#include <zlib.h>

namespace engine {

std::optional<ResourceVersionList> ResourceVersionList::Parse(const std::string& text, std::string& error) {
  auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    error = "Version list is not a JSON object.";
    return std::nullopt;
  }
  try {
    ResourceVersionList list;
    list.internalResourceVersion = j.at("InternalResourceVersion").get<int>();
    for (auto& r : j.at("Resources")) {
      Resource res;
      res.name = r.at("Name").get<std::string>();
      res.variant = r.value("Variant", std::string());
      res.group = r.value("Group", std::string());
      res.length = r.at("Length").get<int64_t>();
      res.hashCode = r.at("HashCode").get<int32_t>();
      res.zipLength = r.value("ZipLength", res.length);
      res.zipHashCode = r.value("ZipHashCode", res.hashCode);
      if (res.length < 0 || res.zipLength < 0) {
        error = "Version list has a negative length for '" + res.name + "'.";
        return std::nullopt;
      }
      list.resources.push_back(std::move(res));
    }
    return list;
  } catch (const std::exception& ex) {
    error = std::string("Version list is malformed: ") + ex.what();
    return std::nullopt;
  }
}

std::string ResourceVersionList::ToJson() const {
  nlohmann::ordered_json j;
  j["InternalResourceVersion"] = internalResourceVersion;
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
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int32_t ResourceVersionList::Hash(const uint8_t* data, size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (size > 0) {
    uInt chunk = size > (1u << 30) ? (1u << 30) : static_cast<uInt>(size);
    crc = crc32(crc, data, chunk);
    data += chunk;
    size -= chunk;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

bool ResourceVersionList::IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find(':') != std::string::npos)
    return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  size_t start = 0;
  while (true) {
    size_t slash = name.find('/', start);
    std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace engine

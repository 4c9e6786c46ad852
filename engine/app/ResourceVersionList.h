#pragma once
// The resource version list: a JSON document naming the resource version and, per resource, its
// name (a relative path inside the resource folder), variant, group, length and hash, and the
// length and hash of the form it is downloaded in (equal to the first two when it is sent as is,
// else a zlib stream of the resource). Hashes are CRC-32 values stored as signed 32-bit integers.
//
//   {"InternalResourceVersion": 45, "Resources": [
//     {"Name": "Music/Theme.ogg", "Variant": "", "Group": "Music",
//      "Length": 1000, "HashCode": -1234, "ZipLength": 700, "ZipHashCode": 5678}]}
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ResourceVersionList {
  // Longest resource (and version list) accepted, plain or as downloaded.
  static constexpr int64_t kMaxLength = int64_t{64} << 20;
  // The update folder's own files: the local copy of the list, and the suffix of files being
  // downloaded. No resource may take these names.
  static constexpr const char* kLocalFileName = "GameResourceVersion.json";
  static constexpr const char* kDownloadSuffix = ".download";
  // The longest name a resource may have: in bytes, per part (what every file system stores, with
  // room for kDownloadSuffix) and in parts.
  static constexpr size_t kMaxNameBytes = 1024;
  static constexpr size_t kMaxNamePartBytes = 240;
  static constexpr size_t kMaxNameDepth = 32;

  struct Resource {
    std::string name;
    std::string variant;  // empty: for every variant
    std::string group;
    int64_t length = 0;
    int32_t hashCode = 0;
    int64_t zipLength = 0;
    int32_t zipHashCode = 0;
  };
  int internalResourceVersion = 0;
  std::vector<Resource> resources;

  // nullopt (with `error`) for text that is not such a document: a missing or mistyped member, a
  // number out of its range (lengths from 0 to kMaxLength, hashes and the version 32-bit), a
  // resource name that cannot be stored (NameProblem, the error naming it), or two resources that
  // would need the same place on disk (the same name for one variant, or one name a folder of
  // another's).
  static std::optional<ResourceVersionList> Parse(const std::string& text, std::string& error);
  std::string ToJson() const;

  static int32_t Hash(const uint8_t* data, size_t size);
  static int32_t Hash(const std::vector<uint8_t>& bytes) { return Hash(bytes.data(), bytes.size()); }
  // A relative path of plain parts: not empty, no "." or ".." part, no empty part, no back-slash,
  // no drive or absolute path, no control characters, none of the update folder's own names, and
  // within the name limits above.
  static bool IsSafeName(const std::string& name);
  // Why a name is refused ("" for a safe one).
  static std::string NameProblem(const std::string& name);
};

}  // namespace engine

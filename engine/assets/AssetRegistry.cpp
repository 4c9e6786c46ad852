/*
 * Resolves an asset path either to a registered builder, which makes an object tree, or to a file
 * under one of three root folders. File lookups go through DataFilePath, which chooses the root
 * anew on each call, so an updated file is picked up as soon as it exists. An empty path from it
 * means the asset path was refused, and the readers then return nullopt.
 */
#include "engine/assets/AssetRegistry.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace engine {

AssetRegistry& AssetRegistry::Get() {
  // Made on first use, so static initialisers elsewhere can register builders whatever order they
  // run in.
  static AssetRegistry registry;
  return registry;
}

void AssetRegistry::RegisterBuilder(const std::string& assetPath, Builder builder) {
  builders_[assetPath] = std::move(builder);
}

void AssetRegistry::UnregisterBuilder(const std::string& assetPath) { builders_.erase(assetPath); }

bool AssetRegistry::HasBuilder(const std::string& assetPath) const { return builders_.count(assetPath) != 0; }

GameObject* AssetRegistry::Build(const std::string& assetPath, Transform* parent) const {
  auto it = builders_.find(assetPath);
  if (it == builders_.end()) {
    Log::Error("No template registered for asset '" + assetPath + "'");
    return nullptr;
  }
  return it->second(parent);
}

void AssetRegistry::SetDataRoot(const std::string& dir) { dataRoot_ = dir; }

std::string AssetRegistry::DataFilePath(const std::string& assetPath) const {
  std::string rel = assetPath;
  const std::string prefix = kRootPrefix;
  // "Assets/GameMain/VResources/UI/a.txt" becomes "UI/a.txt"; a path without the prefix is used as
  // it stands.
  if (rel.compare(0, prefix.size(), prefix) == 0) rel = rel.substr(prefix.size());
  // Asset paths name files inside the data folder only.
  std::filesystem::path p = std::filesystem::path(rel).lexically_normal();
  // Works on the normalised path: "a/../b" has become "b" and passes, while "a/../../b" has become
  // "../b" and is refused.
  if (p.is_absolute() || (!p.empty() && *p.begin() == "..")) return {};
  if (!updateRoot_.empty()) {
    std::error_code ec;
    auto updated = std::filesystem::path(updateRoot_) / p;
    // With the error_code overload a failed lookup counts as no file instead of throwing.
    if (std::filesystem::is_regular_file(updated, ec)) return updated.string();
  }
  auto packaged = std::filesystem::path(dataRoot_) / p;
  if (!generatedRoot_.empty()) {
    std::error_code ec;
    auto generated = std::filesystem::path(generatedRoot_) / p;
    if (!std::filesystem::exists(packaged, ec) && std::filesystem::is_regular_file(generated, ec))
      return generated.string();
  }
  // Returned without a check that the file exists; callers find that out themselves.
  return packaged.string();
}

bool AssetRegistry::DataFileExists(const std::string& assetPath) const {
  std::string f = DataFilePath(assetPath);
  std::error_code ec;
  return !f.empty() && std::filesystem::is_regular_file(f, ec);
}

std::optional<std::vector<uint8_t>> AssetRegistry::ReadBytes(const std::string& assetPath) const {
  std::string f = DataFilePath(assetPath);
  if (f.empty()) return std::nullopt;
  std::vector<uint8_t> bytes;
  FileReader::Result r = FileReader::ReadBytes(f, bytes);
  if (!r) {
    // A missing file is an ordinary answer and stays silent; other read failures are logged.
    if (r.status != FileReader::Status::Missing) Log::Warning("Asset '" + assetPath + "': " + r.error + ".");
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> AssetRegistry::ReadText(const std::string& assetPath) const {
  auto bytes = ReadBytes(assetPath);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine

#pragma once
// Asset paths ("Assets/GameMain/VResources/...") mapped to builders of object trees (templates,
// forms) and to data files under the data folder, which mirrors those paths without the
// "Assets/GameMain/VResources/" prefix.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class AssetRegistry {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;
  static constexpr const char* kRootPrefix = "Assets/GameMain/VResources/";

  static AssetRegistry& Get();  // process-wide

  // Builders of object trees by asset path. A later registration of the same path replaces it.
  void RegisterBuilder(const std::string& assetPath, Builder builder);
  void UnregisterBuilder(const std::string& assetPath);
  bool HasBuilder(const std::string& assetPath) const;
  // Builds the tree for the path; nullptr (and a logged error) when no builder is registered.
  GameObject* Build(const std::string& assetPath, Transform* parent = nullptr) const;

  // Data files.
  void SetDataRoot(const std::string& dir);
  const std::string& dataRoot() const { return dataRoot_; }
  // Folder of updated resources (the resource component's read-write folder), searched before
  // the data root; empty for none.
  void SetUpdateRoot(const std::string& dir) { updateRoot_ = dir; }
  // Folder of files the build generates (the binary tables), searched after the data root.
  void SetGeneratedRoot(const std::string& dir) { generatedRoot_ = dir; }
  const std::string& updateRoot() const { return updateRoot_; }
  // The file for an asset path: the path less the prefix, in the update root when the file is
  // there, else in the data root, else in the generated root when it is there. Empty for a path
  // that would leave those folders.
  std::string DataFilePath(const std::string& assetPath) const;
  bool DataFileExists(const std::string& assetPath) const;
  std::optional<std::string> ReadText(const std::string& assetPath) const;
  std::optional<std::vector<uint8_t>> ReadBytes(const std::string& assetPath) const;

 private:
  std::unordered_map<std::string, Builder> builders_;
  std::string dataRoot_;
  std::string updateRoot_;
  std::string generatedRoot_;
};

}  // namespace engine

#pragma once
// The resource component: resource mode, variant and update address, the resource version list
// and updates of resource groups. The version list and every resource are fetched over HTTP from
// the update prefix ("<prefix>/GameResourceVersion.dat", "<prefix>/<resource name>") through the
// web-request component; a download is used only when its length and hash match the list (after
// inflating a zlib stream when the downloaded form differs from the resource), and it is written
// only inside the read-write folder: a name that would leave it ("../", an absolute path) is
// refused. Per resource the start, change, success and failure events are fired; a failed
// download is retried up to the retry count. Completions arrive in a later frame than the request.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FrameworkComponent.h"
#include "engine/app/ResourceMode.h"
#include "engine/app/ResourceVersionList.h"

namespace engine {

class WebRequestComponent;
struct WebRequestResult;

class ResourceComponent : public FrameworkComponent {
 public:
  static constexpr const char* kVersionListFileName = ResourceVersionList::kLocalFileName;
  static constexpr const char* kRemoteVersionListName = "GameResourceVersion.dat";

  enum class CheckVersionListResult { Updated, NeedUpdateVersionList };
  struct UpdateVersionListCallbacks {
    std::function<void(const std::string& downloadPath, const std::string& downloadUri)> success;
    std::function<void(const std::string& downloadUri, const std::string& errorMessage)> failure;
  };
  using CheckResourcesCompleteCallback = std::function<void(int movedCount, int removedCount, int updateCount,
                                                            int64_t updateTotalLength, int64_t updateTotalZipLength)>;
  using UpdateResourcesCompleteCallback = std::function<void(const std::string& groupName, bool result)>;
  // A loaded asset: a template is made with AssetRegistry::Build(assetPath, parent) as often as
  // needed; a data file's bytes are read once.
  struct LoadedAsset {
    std::string assetPath;
    bool isTemplate = false;
    std::vector<uint8_t> bytes;
  };
  struct LoadAssetCallbacks {
    std::function<void(const std::string& assetName, const LoadedAsset& asset, const std::any& userData)> success;
    std::function<void(const std::string& assetName, const std::string& errorMessage, const std::any& userData)>
        failure;
  };

  ResourceComponent();
  ~ResourceComponent() override;

  ResourceMode resourceMode() const { return mode_; }
  void SetResourceMode(ResourceMode mode) { mode_ = mode; }
  // Where downloads go (default: "Resources" in the persistent data folder).
  const std::string& readWritePath() const;
  void SetReadWritePath(const std::string& dir) { readWritePath_ = dir; }
  const std::string& currentVariant() const { return variant_; }
  void SetCurrentVariant(const std::string& variant) { variant_ = variant; }
  const std::string& updatePrefixUri() const { return prefix_; }
  void SetUpdatePrefixUri(const std::string& uri) { prefix_ = uri; }
  int updateRetryCount() const { return retryCount_; }
  void SetUpdateRetryCount(int count) { retryCount_ = count < 1 ? 1 : count; }
  // The web-request component to download with (default: the one on this object).
  void SetWebRequestComponent(WebRequestComponent* web) { web_ = web; }

  // The local version list (read from the read-write folder), if any.
  const ResourceVersionList* versionList() const { return list_ ? &*list_ : nullptr; }

  // Package and editor modes: nothing to prepare; completes in a later frame.
  void InitResources(std::function<void()> onComplete);
  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
  void UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                         int versionListZipHashCode, UpdateVersionListCallbacks callbacks);
  // Compares the local files with the version list (resources of the current variant and of none).
  void CheckResources(CheckResourcesCompleteCallback onComplete);
  // Downloads the resources of the group that the last check found out of date; the callback
  // says whether all of them succeeded. One group update at a time.
  void UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete);
  bool IsUpdating() const { return active_ != nullptr; }
  // Loads a template (a registered builder) or a data file in a later frame.
  void LoadAsset(const std::string& assetPath, LoadAssetCallbacks callbacks, std::any userData = {});
  // Resources of the last check still to download (all groups when empty).
  int UpdateWaitingCount(const std::string& groupName = "") const;
  // Why the last version list or group update could not store what it downloaded ("" when it could):
  // a fault of the device's storage, not of the network, which a retry of the download does not mend.
  const std::string& storageError() const { return storageError_; }
  // Bytes per second of the group update in progress (or the last one).
  float CurrentDownloadSpeed() const { return speed_; }

  void Update() override;

 private:
  struct Item {
    ResourceVersionList::Resource res;
    int retries = 0;
    bool done = false;
  };
  struct GroupUpdate {
    std::string group;
    std::vector<Item> items;
    UpdateResourcesCompleteCallback onComplete;
    bool allOk = true;
    double startTime = 0;
    int64_t bytes = 0;
  };
  WebRequestComponent* web();
  void Defer(std::function<void()> fn);
  bool LoadLocalList();
  std::string UriOf(const std::string& name) const;
  void StartDownload(size_t index);
  void OnDownloaded(size_t index, const WebRequestResult& r);
  void FinishItem(size_t index, bool ok);
  bool WriteInside(const std::string& name, const std::vector<uint8_t>& bytes, std::string& error,
                   std::string* path = nullptr);
  static bool Unpack(const std::vector<uint8_t>& got, int64_t zipLength, int32_t zipHash, int64_t length, int32_t hash,
                     std::vector<uint8_t>& out, std::string& error);

  ResourceMode mode_ = ResourceMode::Package;
  mutable std::string readWritePath_;
  std::string variant_;
  std::string prefix_;
  int retryCount_ = 3;
  WebRequestComponent* web_ = nullptr;
  std::string storageError_;
  std::optional<ResourceVersionList> list_;
  std::vector<ResourceVersionList::Resource> outdated_;
  std::unique_ptr<GroupUpdate> active_;
  float speed_ = 0;
  struct Deferred {
    int64_t frame;
    std::function<void()> fn;
  };
  std::vector<Deferred> deferred_;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine

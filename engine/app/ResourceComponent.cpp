/*
 * Keeps a folder of local resources in step with a version list fetched from a remote prefix, and
 * loads assets on request. The usual path is CheckVersionList, UpdateVersionList when that asks
 * for it, CheckResources to fill outdated_, then UpdateResources for a group, which works only
 * from what CheckResources found. Downloads go through Unpack, which checks length and hash, and
 * then WriteInside, which stores the file. Results that need no web request pass through Defer and
 * are delivered from Update in a later frame. active_ holds the one group being updated.
 */
#include "engine/app/ResourceComponent.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/ResourceUpdateChangedEventArgs.h"
#include "engine/app/ResourceUpdateFailureEventArgs.h"
#include "engine/app/ResourceUpdateStartEventArgs.h"
#include "engine/app/ResourceUpdateSuccessEventArgs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/Inflater.h"
#include "engine/time/Time.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
int64_t CurrentFrame() {
  Engine* e = Engine::Current();
  return e ? e->time().frameCount : 0;
}
double Now() {
  Engine* e = Engine::Current();
  return e ? e->time().unscaledTime : 0;
}
// A request for `uri` that reads no more than `maxBytes` of the reply.
// A storage failure's text: what could not be done, and the system's reason.
std::string StorageError(const std::string& what, const std::error_code& ec) {
  return what + ": " + (ec ? ec.message() : std::string("unknown reason")) + ".";
}
// The announced size becomes the read limit: a negative value gives 0 and one above kMaxLength is
// cut to it, which keeps the cast to size_t in range.
WebRequestInfo Download(const std::string& uri, int64_t maxBytes) {
  WebRequestInfo info;
  info.url = uri;
  info.maxResponseBytes = static_cast<size_t>(std::clamp<int64_t>(maxBytes, 0, ResourceVersionList::kMaxLength));
  return info;
}
}  // namespace

// Web callbacks hold a weak_ptr to alive_ and return early once it has expired, so a reply that
// arrives after the component is destroyed does not touch it.
ResourceComponent::ResourceComponent() : alive_(std::make_shared<bool>(true)) {}
ResourceComponent::~ResourceComponent() = default;

const std::string& ResourceComponent::readWritePath() const {
  if (readWritePath_.empty()) readWritePath_ = (fs::path(AppPaths::PersistentDataPath()) / "Resources").string();
  return readWritePath_;
}

WebRequestComponent* ResourceComponent::web() {
  if (!web_ && gameObject()) web_ = gameObject()->GetComponent<WebRequestComponent>();
  return web_;
}

void ResourceComponent::Defer(std::function<void()> fn) {
  deferred_.push_back(Deferred{CurrentFrame(), std::move(fn)});
}

// Trailing slashes of the prefix are dropped so that one slash joins the parts: prefix "res//" and
// name "a.dat" give "res/a.dat".
std::string ResourceComponent::UriOf(const std::string& name) const {
  std::string p = prefix_;
  while (!p.empty() && p.back() == '/') p.pop_back();
  return p + "/" + name;
}

// A list that is missing or unreadable is not reported through onComplete, which runs in a later
// frame either way; CheckVersionList shows it by answering NeedUpdateVersionList.
void ResourceComponent::InitResources(std::function<void()> onComplete) {
  if (mode_ == ResourceMode::Updatable) LoadLocalList();
  Defer([cb = std::move(onComplete)] {
    if (cb) cb();
  });
}

bool ResourceComponent::LoadLocalList() {
  std::string text;
  FileReader::Result read = FileReader::ReadText((fs::path(readWritePath()) / kVersionListFileName).string(), text,
                                                 ResourceVersionList::kMaxLength);
  if (!read) {
    if (read.status != FileReader::Status::Missing) Log::Warning("Local resource version list: " + read.error + ".");
    list_.reset();
    return false;
  }
  std::string error;
  list_ = ResourceVersionList::Parse(text, error);
  if (!list_) Log::Warning("Local resource version list is unreadable: " + error);
  return list_.has_value();
}

ResourceComponent::CheckVersionListResult ResourceComponent::CheckVersionList(int latestInternalResourceVersion) {
  if (!list_) LoadLocalList();
  // Any difference asks for an update, a lower number included: local 7 against latest 5 gives
  // NeedUpdateVersionList.
  return list_ && list_->internalResourceVersion == latestInternalResourceVersion
             ? CheckVersionListResult::Updated
             : CheckVersionListResult::NeedUpdateVersionList;
}

// Turns a download into plain bytes in `out`. The size is compared first, then the hash of the
// bytes as received, then, if they had to be inflated, the length and hash of the result. With
// zipLength 40 and length 100, `got` must hold 40 bytes and inflate to exactly 100.
bool ResourceComponent::Unpack(const std::vector<uint8_t>& got, int64_t zipLength, int32_t zipHash, int64_t length,
                               int32_t hash, std::vector<uint8_t>& out, std::string& error) {
  if (static_cast<int64_t>(got.size()) != zipLength) {
    error = "Length " + std::to_string(got.size()) + " differs from the expected " + std::to_string(zipLength) + ".";
    return false;
  }
  if (ResourceVersionList::Hash(got) != zipHash) {
    error = "Hash code does not match.";
    return false;
  }
  // Equal lengths and hashes mean that the plain and the packed form are the same bytes, so the
  // data is copied without inflating.
  if (zipLength == length && zipHash == hash) {
    out = got;
    return true;
  }
  if (length < 0 || length > ResourceVersionList::kMaxLength) {
    error = "Length is invalid.";
    return false;
  }
  // Inflated step by step up to the declared length, never allocated from it up front.
  std::string why;
  if (!Inflater::Inflate(got.data(), got.size(), Inflater::Wrapper::Zlib, static_cast<size_t>(length), out, &why) ||
      static_cast<int64_t>(out.size()) != length) {
    error = "Can not inflate the downloaded data" + (why.empty() ? std::string(".") : ": " + why);
    return false;
  }
  if (ResourceVersionList::Hash(out) != hash) {
    error = "Hash code of the inflated data does not match.";
    return false;
  }
  return true;
}

// Stores bytes under the resource folder by way of a temporary file, so an existing file is
// replaced only once the new one is fully written. Returns false with the reason in `error`;
// pathOut may be null and is set on success only.
bool ResourceComponent::WriteInside(const std::string& name, const std::vector<uint8_t>& bytes, std::string& error,
                                    std::string* pathOut) {
  if (name != kVersionListFileName && !ResourceVersionList::IsSafeName(name)) {
    error = ResourceVersionList::NameProblem(name);
    return false;
  }
  fs::path root = fs::path(readWritePath()).lexically_normal();
  fs::path target = (root / name).lexically_normal();
  // Tests the resulting path itself, apart from the name rules: after normalising, "../x" is still
  // "../x" relative to the root, and its first part gives it away.
  auto rel = target.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") {
    error = "Resource name '" + name + "' is invalid: it would leave the resource folder.";
    return false;
  }
  // The resource folder is ours: what an earlier version left in the way (a file where a folder
  // now goes, a folder or link where a file now goes) is removed.
  std::error_code ec;
  fs::path folder = root;
  for (auto part = rel.begin(); part != rel.end(); ++part) {
    folder /= *part;
    const bool last = std::next(part) == rel.end();
    // symlink_status looks at the link and does not follow it, so a link counts as neither file
    // nor folder and is removed instead of being written through.
    fs::file_status st = fs::symlink_status(folder, ec);
    if (ec || !fs::exists(st)) break;
    if (last ? !fs::is_regular_file(st) : !fs::is_directory(st)) {
      Log::Warning("Resource '" + name + "': removing '" + folder.string() + "', left in its way.");
      fs::remove_all(folder, ec);
      if (ec) {
        error = StorageError("Can not remove '" + folder.string() + "'", ec);
        return false;
      }
      break;
    }
  }
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    error = StorageError("Can not make the folder '" + target.parent_path().string() + "'", ec);
    return false;
  }
  fs::path tmp = target;
  // += extends the file name instead of adding a path part: "a.dat" becomes "a.dat.download" in
  // the same folder, so the rename below does not cross folders.
  tmp += ".download";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = StorageError("Can not write '" + tmp.string() + "'", std::error_code(errno, std::generic_category()));
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the test because buffered bytes may fail only when they are written out.
    out.flush();
    if (!out) {
      error = StorageError("Can not write '" + tmp.string() + "'", std::error_code(errno, std::generic_category()));
      out.close();
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    // Saved first, since the remove below overwrites ec.
    const std::error_code why = ec;
    fs::remove(tmp, ec);
    error = StorageError("Can not store '" + target.string() + "'", why);
    return false;
  }
  if (pathOut) *pathOut = target.string();
  return true;
}

void ResourceComponent::UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                                          int versionListZipHashCode, UpdateVersionListCallbacks callbacks) {
  std::string uri = UriOf(kRemoteVersionListName);
  // Early refusals are deferred as well, so the caller's failure callback does not run inside this
  // call.
  auto fail = [this, uri, callbacks](const std::string& error) {
    Log::Warning("Update version list from '" + uri + "' failure: " + error);
    Defer([callbacks, uri, error] {
      if (callbacks.failure) callbacks.failure(uri, error);
    });
  };
  WebRequestComponent* w = web();
  if (!w || prefix_.empty()) {
    fail(!w ? "No web-request component." : "Update prefix is empty.");
    return;
  }
  const int64_t limit = ResourceVersionList::kMaxLength;
  if (versionListLength < 0 || versionListLength > limit || versionListZipLength < 0 || versionListZipLength > limit) {
    fail("Version list lengths " + std::to_string(versionListLength) + " and " + std::to_string(versionListZipLength) +
         " are out of the range 0 to " + std::to_string(limit) + ".");
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  storageError_.clear();
  w->AddWebRequest(Download(uri, versionListZipLength), [=, this](const WebRequestResult& r) {
    if (alive.expired()) return;
    std::string error;
    std::vector<uint8_t> plain;
    std::string path;
    std::optional<ResourceVersionList> parsed;
    if (!r.success) {
      error = r.error;
    } else if (Unpack(r.bytes, versionListZipLength, versionListZipHashCode, versionListLength, versionListHashCode,
                      plain, error)) {
      parsed = ResourceVersionList::Parse(std::string(plain.begin(), plain.end()), error);
      if (parsed && !WriteInside(kVersionListFileName, plain, error, &path)) {
        storageError_ = error;
        Log::Error("Update version list: " + error);
      }
    }
    // parsed can be set although storing failed, so error is tested too. list_ is replaced only
    // after the file is stored, and a failed update leaves the former list in use. outdated_ still
    // reflects the former list until CheckResources runs again.
    if (parsed && error.empty()) {
      list_ = std::move(parsed);
      if (callbacks.success) callbacks.success(path, uri);
    } else {
      Log::Warning("Update version list from '" + uri + "' failure: " + error);
      if (callbacks.failure) callbacks.failure(uri, error);
    }
  });
}

// Reads and hashes the local files that apply to the current variant during the call, and rebuilds
// outdated_ from those that are missing or differ. Two stale entries with lengths 100 and 50 and
// zip lengths 40 and 50 report count 2, total 150 and totalZip 90.
void ResourceComponent::CheckResources(CheckResourcesCompleteCallback onComplete) {
  if (!list_) LoadLocalList();
  outdated_.clear();
  int64_t total = 0, totalZip = 0;
  if (list_) {
    fs::path root(readWritePath());
    for (auto& res : list_->resources) {
      if (!res.variant.empty() && res.variant != variant_) continue;
      bool current = false;
      // A name that IsSafeName refuses is not read from disk; it counts as outdated, and
      // StartDownload turns it down later.
      if (ResourceVersionList::IsSafeName(res.name)) {
        // A file longer than the list says is out of date, and is not read beyond that length.
        std::vector<uint8_t> bytes;
        current = FileReader::ReadBytes((root / res.name).string(), bytes, static_cast<size_t>(res.length)).ok() &&
                  static_cast<int64_t>(bytes.size()) == res.length && ResourceVersionList::Hash(bytes) == res.hashCode;
      }
      if (!current) {
        outdated_.push_back(res);
        total += res.length;
        totalZip += res.zipLength;
      }
    }
  } else {
    Log::Warning("Check resources without a version list.");
  }
  int count = static_cast<int>(outdated_.size());
  Defer([onComplete, count, total, totalZip] {
    if (onComplete) onComplete(0, 0, count, total, totalZip);
  });
}

int ResourceComponent::UpdateWaitingCount(const std::string& groupName) const {
  int n = 0;
  // An empty groupName counts all groups here, while UpdateResources matches the name exactly and
  // would take only resources whose group is empty.
  for (auto& r : outdated_) n += groupName.empty() || r.group == groupName;
  return n;
}

void ResourceComponent::UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete) {
  if (active_) {
    Log::Error("Resource group '" + groupName + "' can not update while '" + active_->group + "' updates.");
    Defer([onComplete, groupName] {
      if (onComplete) onComplete(groupName, false);
    });
    return;
  }
  storageError_.clear();
  active_ = std::make_unique<GroupUpdate>();
  active_->group = groupName;
  active_->onComplete = std::move(onComplete);
  active_->startTime = Now();
  for (auto& r : outdated_)
    if (r.group == groupName) active_->items.push_back(Item{r});
  speed_ = 0;
  if (active_->items.empty()) {
    auto done = std::move(active_);
    // std::function needs a copyable callable, so the unique_ptr becomes a shared_ptr. Having
    // nothing to download counts as success.
    Defer([done = std::shared_ptr<GroupUpdate>(std::move(done))] {
      if (done->onComplete) done->onComplete(done->group, true);
    });
    return;
  }
  // StartDownload defers the failures it finds itself, because FinishItem gives active_ away with
  // the last item and this loop still reads it after each call.
  for (size_t i = 0; i < active_->items.size(); ++i) StartDownload(i);
}

// Serves the first attempt and each retry, so the start event fires every time with the current
// retry count.
void ResourceComponent::StartDownload(size_t index) {
  Item& item = active_->items[index];
  std::string uri = UriOf(item.res.name);
  std::string path = (fs::path(readWritePath()) / item.res.name).string();
  FireEvent(ResourceUpdateStartEventArgs::Create(item.res.name, path, uri, 0, item.res.zipLength, item.retries));
  if (!ResourceVersionList::IsSafeName(item.res.name)) {
    // Never retried: the name itself is refused.
    item.retries = retryCount_;
    std::string error = ResourceVersionList::NameProblem(item.res.name);
    Log::Error(error);
    Defer([this, index, uri, error, alive = std::weak_ptr<bool>(alive_)] {
      if (alive.expired() || !active_ || index >= active_->items.size()) return;
      FireEvent(
          ResourceUpdateFailureEventArgs::Create(active_->items[index].res.name, uri, retryCount_, retryCount_, error));
      FinishItem(index, false);
    });
    return;
  }
  WebRequestComponent* w = web();
  if (!w || prefix_.empty()) {
    std::string error = !w ? "No web-request component." : "Update prefix is empty.";
    item.retries = retryCount_;
    Defer([this, index, uri, error, alive = std::weak_ptr<bool>(alive_)] {
      if (alive.expired() || !active_ || index >= active_->items.size()) return;
      FireEvent(
          ResourceUpdateFailureEventArgs::Create(active_->items[index].res.name, uri, retryCount_, retryCount_, error));
      FinishItem(index, false);
    });
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // The reply is used only while active_ still holds the pointer noted here, because index means a
  // position in that update's items.
  GroupUpdate* owner = active_.get();
  w->AddWebRequest(Download(uri, item.res.zipLength), [this, index, alive, owner](const WebRequestResult& r) {
    if (alive.expired() || active_.get() != owner) return;
    OnDownloaded(index, r);
  });
}

void ResourceComponent::OnDownloaded(size_t index, const WebRequestResult& r) {
  Item& item = active_->items[index];
  const auto& res = item.res;
  std::string uri = r.url;
  std::string error, path;
  std::vector<uint8_t> plain;
  if (!r.success) {
    error = r.error;
  } else {
    // Counts bytes as received, including replies that then fail Unpack, so speed_ is the transfer
    // rate: 3000 bytes in 2 seconds give 1500.
    active_->bytes += static_cast<int64_t>(r.bytes.size());
    double elapsed = Now() - active_->startTime;
    speed_ = elapsed > 0 ? static_cast<float>(active_->bytes / elapsed) : 0;
    FireEvent(ResourceUpdateChangedEventArgs::Create(res.name, (fs::path(readWritePath()) / res.name).string(), uri,
                                                     static_cast<int64_t>(r.bytes.size()), res.zipLength));
    if (Unpack(r.bytes, res.zipLength, res.zipHashCode, res.length, res.hashCode, plain, error) &&
        !WriteInside(res.name, plain, error, &path)) {
      // Downloading again would not help: the resource fails at once, as a storage fault.
      if (storageError_.empty()) storageError_ = error;
      Log::Error("Update resource '" + res.name + "': " + error);
      item.retries = retryCount_;
      FireEvent(ResourceUpdateFailureEventArgs::Create(res.name, uri, item.retries, retryCount_, error));
      FinishItem(index, false);
      return;
    }
  }
  if (error.empty()) {
    FireEvent(ResourceUpdateSuccessEventArgs::Create(res.name, path, uri, res.length, res.zipLength));
    FinishItem(index, true);
    return;
  }
  // retryCount_ limits failures, the first included: at 3, the first two failures start the
  // download again and the third finishes the item; at 0 or 1 there is no second try.
  ++item.retries;
  Log::Warning("Update resource '" + res.name + "' failure from '" + uri + "': " + error);
  FireEvent(ResourceUpdateFailureEventArgs::Create(res.name, uri, item.retries, retryCount_, error));
  if (item.retries < retryCount_) {
    StartDownload(index);
  } else {
    FinishItem(index, false);
  }
}

// Marks one item as finished and, when it was the last, ends the whole update. That destroys the
// items, so callers return right after this call and do not use their item reference again.
void ResourceComponent::FinishItem(size_t index, bool ok) {
  Item& item = active_->items[index];
  if (item.done) return;
  item.done = true;
  if (ok) {
    std::string name = item.res.name;
    // Only a stored resource leaves outdated_; a failed one stays, so a later UpdateResources for
    // its group tries it again.
    std::erase_if(outdated_, [&](const ResourceVersionList::Resource& r) { return r.name == name; });
  } else {
    active_->allOk = false;
  }
  for (auto& i : active_->items)
    if (!i.done) return;
  // active_ is emptied before the callback so that onComplete can start the next group, which
  // UpdateResources would otherwise refuse.
  std::unique_ptr<GroupUpdate> done = std::move(active_);
  if (done->onComplete) done->onComplete(done->group, done->allOk);
}

// The registry is asked when the deferred work runs, not at the call. A path with a builder is
// reported as a template without bytes, and its bytes are not looked for.
void ResourceComponent::LoadAsset(const std::string& assetPath, LoadAssetCallbacks callbacks, std::any userData) {
  Defer([assetPath, callbacks = std::move(callbacks), userData = std::move(userData)] {
    LoadedAsset asset;
    asset.assetPath = assetPath;
    AssetRegistry& registry = AssetRegistry::Get();
    if (registry.HasBuilder(assetPath)) {
      asset.isTemplate = true;
    } else if (auto bytes = registry.ReadBytes(assetPath)) {
      asset.bytes = std::move(*bytes);
    } else {
      std::string error = "Can not load asset '" + assetPath + "'.";
      Log::Error(error);
      if (callbacks.failure) callbacks.failure(assetPath, error, userData);
      return;
    }
    if (callbacks.success) callbacks.success(assetPath, asset, userData);
  });
}

// Runs the work of earlier frames in the order it was deferred: something deferred in frame 10
// runs at the first Update of frame 11 or later.
void ResourceComponent::Update() {
  if (deferred_.empty()) return;
  int64_t frame = CurrentFrame();
  std::vector<Deferred> due;
  for (auto it = deferred_.begin(); it != deferred_.end();) {
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = deferred_.erase(it);
    } else {
      ++it;
    }
  }
  // Run from a separate list because a function may call Defer, which would grow deferred_ during
  // the walk.
  for (auto& d : due) d.fn();
}

}  // namespace engine

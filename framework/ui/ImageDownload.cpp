/*
 * Fetches pictures from web addresses into a disk cache and shows them on images, and also holds
 * the screenshot and sort-order behaviours. A request shows the placeholder, then looks for a
 * cached file whose recorded address matches; failing that it downloads, re-encodes to PNG, writes
 * picture and record, and hands the texture on for display. File names and drawing names both come
 * from the same string hash of the address. Screenshots are only noted when asked for and written
 * in the following LateUpdate.
 */
#include "framework/ui/ImageDownload.h"

#include <filesystem>
#include <fstream>

#include "engine/core/AppPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/AtlasRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/GameEntryBase.h"

namespace Vorn {

namespace fs = std::filesystem;

namespace {

AsyncImageDownload* g_instance = nullptr;

// Turns UTF-8 into UTF-16 code units, because the hash runs over those and not over bytes. The
// lead byte gives the number of continuation bytes, and each adds six bits: C3 A9 becomes 3 * 64 +
// 0x29 = 0xE9.
std::u16string Utf16(const std::string& s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra > 0) cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += 1 + extra;
    // Code points above the 16-bit range become a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
    // which gives 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// Writes `bytes` to `file` through a temporary beside it, so a reader never sees half a file.
bool WriteWhole(const fs::path& file, const void* bytes, size_t size) {
  // The temporary sits in the same folder, so the rename stays within one file system. The inner
  // block closes the stream before the rename.
  const fs::path tmp = file.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  if (ec) fs::remove(tmp, ec);
  return !ec;
}

std::string DrawName(const std::string& address) {
  return "ImageCache/" + std::to_string(AsyncImageDownload::StringHash(address));
}

}  // namespace

// For "a" the first lane becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. Unsigned
// arithmetic wraps by definition, and the signed result can be negative, so a file name may begin
// with a minus. Changing the arithmetic gives addresses new file names, and pictures already saved
// would no longer be found.
int AsyncImageDownload::StringHash(const std::string& text) {
  // Two lanes from 5381: the 1st, 3rd, ... code units update the first, the others the second.
  uint32_t lane1 = 5381, lane2 = 5381;
  const std::u16string units = Utf16(text);
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i] == 0) break;
    uint32_t& lane = i % 2 == 0 ? lane1 : lane2;
    lane = (lane * 33u) ^ units[i];
  }
  return static_cast<int>(lane1 + lane2 * 1566083941u);
}

std::string AsyncImageDownload::path() { return engine::AppPaths::PersistentDataPath() + "/ImageCache/"; }

std::string AsyncImageDownload::CacheFile(const std::string& address) {
  return path() + std::to_string(StringHash(address)) + ".png";
}

// Makes the object on first use and again after it was destroyed. Init is called here directly so
// that the folder and the placeholder exist before the caller's first request, without waiting for
// Start.
AsyncImageDownload* AsyncImageDownload::Instance() {
  if (g_instance == nullptr || g_instance->IsDestroyed()) {
    engine::GameObject* object = engine::GameObject::Create("AsyncImageLoad");
    g_instance = object->AddComponent<AsyncImageDownload>();
    g_instance->Init();
  }
  return g_instance;
}

// May run more than once: an existing folder is no error, and a placeholder that is already set is
// kept.
void AsyncImageDownload::Init() {
  std::error_code ec;
  fs::create_directories(path(), ec);
  if (ec) engine::Log::Error("AsyncImageDownload: cannot make the cache folder " + path() + ": " + ec.message());
  if (!placeholder) {
    engine::SpriteInfo p;
    p.name = "placeholder";
    placeholder = p;
  }
}

void AsyncImageDownload::Start() {
  Init();
  sprite.reset();
}

engine::WebRequestComponent* AsyncImageDownload::Requests() const {
  return webRequest != nullptr ? webRequest : GameEntryBase::WebRequest;
}

// The PNG alone does not count as cached; without a matching ".url" record the address is fetched
// again.
bool AsyncImageDownload::Cached(const std::string& address) {
  std::string recorded;
  const std::string file = CacheFile(address);
  return fs::is_regular_file(file) && engine::FileReader::ReadText(file + ".url", recorded).ok() && recorded == address;
}

void AsyncImageDownload::Show(engine::Image* target, std::shared_ptr<engine::Texture2D> texture,
                              const std::string& address) {
  if (!sprite) {
    engine::SpriteInfo made;
    made.name = DrawName(address);
    made.size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // The sprite carries just a name and a size here; the pixels are registered under that same
    // name.
    engine::AtlasRegistry::Get().SetLoosePicture(made.name, texture);
    sprite = made;
  }
  if (target != nullptr) target->SetSprite(*sprite);
}

// `then` runs only once a reply has decoded as a picture. After a failed request or an unreadable
// reply the error is logged and the target keeps what it shows, normally the placeholder.
void AsyncImageDownload::Fetch(const std::string& address,
                               std::function<void(std::shared_ptr<engine::Texture2D>)> then) {
  engine::WebRequestComponent* requests = Requests();
  if (requests == nullptr) {
    engine::Log::Error("AsyncImageDownload: no web requests to fetch " + address);
    return;
  }
  engine::Log::Info("downloading new image :" + path() + std::to_string(StringHash(address)));
  // The address and the callback are captured by value, since the reply may come after this call
  // has returned.
  requests->AddWebRequest(address, {}, [address, then = std::move(then)](const engine::WebRequestResult& r) {
    if (!r.success) {
      engine::Log::Error("AsyncImageDownload: fetching " + address + " failed: " + r.error);
      return;
    }
    auto texture = engine::Texture2D::Create(1, 1);
    if (!texture->LoadImage(r.bytes)) {
      engine::Log::Error("AsyncImageDownload: the reply of " + address + " is not a picture; nothing is cached.");
      return;
    }
    // Encoding again makes the cached file a PNG whatever picture format the server sent.
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    const std::string file = CacheFile(address);
    if (!WriteWhole(file, png.data(), png.size()) || !WriteWhole(file + ".url", address.data(), address.size()))
      engine::Log::Error("AsyncImageDownload: cannot write the cache file " + file);
    // This is reached even when writing the cache failed, so the picture still shows for this
    // request.
    if (then) then(texture);
  });
}

void AsyncImageDownload::SetAsyncImage(const std::string& address, engine::Image* target) {
  if (target != nullptr && placeholder) target->SetSprite(*placeholder);
  if (Cached(address)) {
    if (!sprite) {
      std::vector<uint8_t> bytes;
      const std::string file = CacheFile(address);
      engine::Log::Info("getting local image: file:///" + file);
      auto texture = engine::Texture2D::Create(1, 1);
      // A damaged or unreadable cache file leads to a new download, which writes the file again.
      if (!engine::FileReader::ReadBytes(file, bytes).ok() || !texture->LoadImage(bytes)) {
        engine::Log::Error("AsyncImageDownload: the cached picture " + file + " cannot be read; it is fetched again.");
        Fetch(address, [this, target, address](std::shared_ptr<engine::Texture2D> t) { Show(target, t, address); });
        return;
      }
      Show(target, texture, address);
      return;
    }
    if (target != nullptr) target->SetSprite(*sprite);
    return;
  }
  Fetch(address, [this, target, address](std::shared_ptr<engine::Texture2D> t) { Show(target, t, address); });
}

void AsyncImageDownload::DownloadImage(const std::string& address) {
  if (Cached(address)) return;
  Fetch(address, nullptr);
}

void ScreenShot::Shot() {
  if (Path.empty()) {
    engine::Log::Error("Path IsNullOrEmpty");
    return;
  }
  // "shot" becomes "shot.png". The length test comes first because the subtraction would wrap on a
  // shorter path. The comparison is case-sensitive, so "a.PNG" becomes "a.PNG.png".
  if (Path.size() < 4 || Path.compare(Path.size() - 4, 4, ".png") != 0) Path = Path + ".png";
  pending_ = true;
}

void ScreenShot::LateUpdate() {
  if (!pending_) return;
  // Cleared before writing, so several Shot calls ahead of one LateUpdate give one picture.
  pending_ = false;
  fs::path file(Path);
  if (file.is_relative()) file = fs::path(engine::AppPaths::PersistentDataPath()) / file;
  engine::Screenshot::Write(file.string());
}

// The order is applied once, at start; changing `order` or `isUI` later has no effect here. A
// raycaster is added only together with a new canvas, so an object that brought its own canvas
// keeps its setup.
void UIDepth::Start() {
  if (isUI) {
    auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
      canvas = gameObject()->AddComponent<engine::Canvas>();
      gameObject()->AddComponent<engine::GraphicRaycaster>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return;
  }
  for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder = order;
}

}  // namespace Vorn

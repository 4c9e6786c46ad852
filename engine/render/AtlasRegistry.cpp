/*
 * Keeps sprite atlases by name and loads them over frames: Load queues a request, Tick counts it
 * down in each early update, Build makes the atlas, and the request's callbacks receive it.
 * Sprites that may have a picture are then indexed both as "atlas/sprite" and by their bare name.
 * FindPicture looks in that index and requests an atlas it does not know, so a picture missing in
 * one frame can turn up in a later one.
 */
#include "engine/render/AtlasRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/PictureMaker.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace engine {

AtlasRegistry& AtlasRegistry::Get() {
  auto& self = Engine::Get().Service<AtlasRegistry>();
  // The first use registers Tick with the engine, once, so that pending loads advance.
  if (!self.hooked_) {
    self.hooked_ = true;
    AtlasRegistry* raw = &self;
    Engine::Get().AddSystem(FramePhase::EarlyUpdate, -100, [raw] { raw->Tick(); });
  }
  return self;
}

void AtlasRegistry::Define(std::shared_ptr<SpriteAtlas> atlas) {
  if (atlas) defined_[atlas->name()] = std::move(atlas);
}

void AtlasRegistry::Load(const std::string& atlasName, const std::string& assetPath, LoadCallback callback) {
  // A name already pending is not queued twice: the callback joins the waiting request, which
  // keeps its own asset path and countdown.
  for (auto& p : pending_)
    if (p.name == atlasName) {
      if (callback) p.callbacks.push_back(std::move(callback));
      return;
    }
  // At least one frame, so callbacks run from a Tick and not inside Load. With loadFrames 3 the
  // third Tick builds the atlas.
  Pending p{atlasName, assetPath, loadFrames < 1 ? 1 : loadFrames, {}};
  if (callback) p.callbacks.push_back(std::move(callback));
  pending_.push_back(std::move(p));
  ++loadsStarted_;
}

std::shared_ptr<SpriteAtlas> AtlasRegistry::Find(const std::string& atlasName) const {
  auto it = loaded_.find(atlasName);
  return it == loaded_.end() ? nullptr : it->second;
}

bool AtlasRegistry::IsLoading(const std::string& atlasName) const {
  for (auto& p : pending_)
    if (p.name == atlasName) return true;
  return false;
}

// Atlases given to Define, loose pictures and pending loads stay. Forgetting the picture requests
// lets FindPicture ask again for the atlases dropped here.
void AtlasRegistry::Clear() {
  loaded_.clear();
  pictures_.clear();
  pictureRequests_.clear();
}

void AtlasRegistry::RequestAtlas(const std::string& atlasName, AtlasCallback callback) {
  // An atlas that is already loaded is handed over at once, inside this call; otherwise a handler,
  // when set, takes over the whole request.
  if (auto a = Find(atlasName)) {
    if (callback) callback(a);
    return;
  }
  if (handler_) {
    handler_(atlasName, std::move(callback));
    return;
  }
  // With no path, Build uses the defined atlas or makes an empty one. The callback is skipped when
  // the load gives no atlas.
  Load(atlasName, "", [cb = std::move(callback)](std::shared_ptr<SpriteAtlas> a, const std::string&) {
    if (cb && a) cb(a);
  });
}

namespace {
// The picture members of one sprite entry; a bad member is logged and left out.
SpritePicture ReadPicture(const std::string& atlas, const std::string& sprite, const nlohmann::json& v) {
  // Members that are absent or bad keep their defaults, so one mistake does not cost the sprite
  // its other members.
  SpritePicture picture;
  auto bad = [&](const std::string& what) { Log::Warning("Atlas " + atlas + ": sprite " + sprite + ": " + what); };
  if (v.contains("emoji")) {
    auto text =
        v["emoji"].is_string() ? SpritePicture::EmojiFromCodePoints(v["emoji"].get<std::string>()) : std::nullopt;
    if (text)
      picture.emoji = *text;
    else
      bad("\"emoji\" is not a list of hexadecimal code points");
  }
  if (v.contains("shape")) {
    auto shape = v["shape"].is_string() ? SpritePicture::ShapeFromName(v["shape"].get<std::string>()) : std::nullopt;
    if (shape)
      picture.shape = *shape;
    else
      bad("unknown \"shape\"");
  }
  if (v.contains("tint")) {
    auto tint = v["tint"].is_string() ? Color::FromHex(v["tint"].get<std::string>()) : std::nullopt;
    if (tint)
      picture.tint = *tint;
    else
      bad("\"tint\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
  if (v.contains("emojiScale")) {
    if (v["emojiScale"].is_number() && v["emojiScale"].get<float>() > 0)
      picture.emojiScale = v["emojiScale"].get<float>();
    else
      bad("\"emojiScale\" is not a positive number");
  }
  return picture;
}
}  // namespace

std::shared_ptr<SpriteAtlas> AtlasRegistry::Build(const Pending& p, std::string& error) const {
  auto def = defined_.find(p.name);
  // A defined atlas wins over a data file of the same name and is shared, not copied.
  if (def != defined_.end()) return def->second;
  auto& assets = AssetRegistry::Get();
  // Having no data file is not an error: the result is an atlas without entries, created as open.
  if (p.assetPath.empty() || !assets.DataFileExists(p.assetPath)) return std::make_shared<SpriteAtlas>(p.name, true);
  auto text = assets.ReadText(p.assetPath);
  if (!text) {
    error = "cannot read " + p.assetPath;
    return nullptr;
  }
  // Parsing without exceptions gives a discarded value for malformed text, which the next check
  // turns into an error.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "malformed atlas file " + p.assetPath;
    return nullptr;
  }
  bool open = j.value("open", false);
  float ppu = 100.0f;
  if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number()) ppu = j["pixelsPerUnit"].get<float>();
  auto atlas = std::make_shared<SpriteAtlas>(p.name, open);
  atlas->defaultPixelsPerUnit = ppu > 0 ? ppu : 100.0f;
  if (j.contains("sprites") && j["sprites"].is_object()) {
    for (auto& [name, v] : j["sprites"].items()) {
      float w = SpriteAtlas::kDefaultSpritePixels, h = SpriteAtlas::kDefaultSpritePixels;
      // The size may be the entry itself or a member of it: [64, 32] and {"size": [64, 32]} both
      // give 64 x 32.
      const nlohmann::json* size = v.is_object() && v.contains("size") ? &v["size"] : &v;
      if (size->is_array() && size->size() >= 2 && (*size)[0].is_number() && (*size)[1].is_number()) {
        w = (*size)[0].get<float>();
        h = (*size)[1].get<float>();
      }
      if (!(w > 0 && h > 0 && w <= Texture2D::kMaxSize && h <= Texture2D::kMaxSize)) {
        Log::Warning("Atlas " + p.name + ": sprite " + name + " has no usable size; using the default");
        w = h = SpriteAtlas::kDefaultSpritePixels;
      }
      auto sprite =
          std::make_shared<Sprite>(name, p.name, Rect{0, 0, w, h}, Vector2{0.5f, 0.5f}, atlas->defaultPixelsPerUnit);
      if (v.is_object()) {
        SpritePicture picture = ReadPicture(p.name, name, v);
        if (!picture.empty()) {
          const int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
          // The picture and its size are captured by value, so the function stays valid after the
          // JSON and this loop are gone.
          sprite->SetPicture([picture, pw, ph] { return PictureMaker::Make(picture, pw, ph); });
        }
      }
      atlas->Add(std::move(sprite));
    }
  }
  return atlas;
}

void AtlasRegistry::SetLoosePicture(const std::string& drawName, std::shared_ptr<Texture2D> texture) {
  if (texture)
    loosePictures_[drawName] = std::move(texture);
  else
    loosePictures_.erase(drawName);
}

std::shared_ptr<Texture2D> AtlasRegistry::FindPicture(const std::string& drawName) {
  // Loose pictures come first, so one can stand in front of an atlas sprite of the same name.
  if (!loosePictures_.empty())
    if (auto loose = loosePictures_.find(drawName); loose != loosePictures_.end()) return loose->second;
  // With no sprite indexed and no atlas in the name there is nothing to find or request.
  if (pictures_.empty() && drawName.find('/') == std::string::npos) return nullptr;
  // The first sprite of that name whose picture could be drawn.
  auto it = pictures_.find(drawName);
  if (it != pictures_.end()) {
    for (const auto& sprite : it->second)
      if (sprite->hasPicture()) return sprite->texture();
    if (drawName.find('/') == std::string::npos) return nullptr;
  }
  // The last slash splits the name, so "ui/icons/star" asks for atlas "ui/icons". A name that
  // starts with its only slash has no atlas part.
  size_t slash = drawName.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    std::string atlas = drawName.substr(0, slash);
    // This may run for each draw, so the set lets an atlas be requested once, even if its load
    // fails, until Clear.
    if (!Find(atlas) && !IsLoading(atlas) && pictureRequests_.insert(atlas).second) RequestAtlas(atlas, nullptr);
  }
  return nullptr;
}

void AtlasRegistry::Tick() {
  // Due requests are moved out of pending_ before any callback runs, so a callback may call Load
  // without disturbing this loop; its request starts counting at the next Tick.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->framesLeft <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) {
    std::string error;
    auto atlas = Build(p, error);
    if (atlas) {
      loaded_[p.name] = atlas;
      for (auto& [name, sprite] : atlas->sprites())
        if (sprite->mayHavePicture()) {
          // The full name leads to one sprite, while a bare name collects those of several atlases
          // in the order they loaded.
          pictures_[p.name + "/" + name] = {sprite};
          pictures_[name].push_back(sprite);
        }
    } else {
      Log::Error("Cannot load sprite atlas '" + p.name + "': " + error);
    }
    // Callbacks run after the atlas is indexed, so they can already find it. On failure they get a
    // null atlas and the reason.
    for (auto& cb : p.callbacks) cb(atlas, error);
  }
}

}  // namespace engine

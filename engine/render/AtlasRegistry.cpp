#include "engine/render/AtlasRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace engine {

AtlasRegistry& AtlasRegistry::Get() {
  auto& self = Engine::Get().Service<AtlasRegistry>();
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
  for (auto& p : pending_)
    if (p.name == atlasName) {
      if (callback) p.callbacks.push_back(std::move(callback));
      return;
    }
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

void AtlasRegistry::Clear() { loaded_.clear(); }

void AtlasRegistry::RequestAtlas(const std::string& atlasName, AtlasCallback callback) {
  if (auto a = Find(atlasName)) {
    if (callback) callback(a);
    return;
  }
  if (handler_) {
    handler_(atlasName, std::move(callback));
    return;
  }
  Load(atlasName, "", [cb = std::move(callback)](std::shared_ptr<SpriteAtlas> a, const std::string&) {
    if (cb && a) cb(a);
  });
}

std::shared_ptr<SpriteAtlas> AtlasRegistry::Build(const Pending& p, std::string& error) const {
  auto def = defined_.find(p.name);
  if (def != defined_.end()) return def->second;
  auto& assets = AssetRegistry::Get();
  if (p.assetPath.empty() || !assets.DataFileExists(p.assetPath)) return std::make_shared<SpriteAtlas>(p.name, true);
  auto text = assets.ReadText(p.assetPath);
  if (!text) {
    error = "cannot read " + p.assetPath;
    return nullptr;
  }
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
      if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) {
        w = v[0].get<float>();
        h = v[1].get<float>();
      }
      if (w <= 0 || h <= 0) {
        Log::Warning("Atlas " + p.name + ": sprite " + name + " has no size; using the default");
        w = h = SpriteAtlas::kDefaultSpritePixels;
      }
      atlas->Add(std::make_shared<Sprite>(name, p.name, Rect{0, 0, w, h}, Vector2{0.5f, 0.5f}, atlas->defaultPixelsPerUnit));
    }
  }
  return atlas;
}

void AtlasRegistry::Tick() {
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
    } else {
      Log::Error("Cannot load sprite atlas '" + p.name + "': " + error);
    }
    for (auto& cb : p.callbacks) cb(atlas, error);
  }
}

}  // namespace engine

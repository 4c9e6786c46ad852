/*
 * Puts atlas sprites on UI images and sprite renderers, loading atlases on demand. A request looks
 * in the sprite cache, then among the loaded atlases; failing both, it hides its target and queues
 * a task under the atlas path. OnAtlasLoaded stores the atlas and serves that queue. The caches
 * and queues are static, so all callers share them until Init or CleanCache clears them. Further
 * helpers handle the gray material, native sizes and screen rectangles.
 */
#include "framework/UIUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/AtlasRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/AssetUtility.h"
#include "framework/VornConstant.h"
#include "framework/VornDebug.h"
#include "framework/VornLifeToken.h"
#include "framework/VornString.h"

namespace Vorn {

// Keyed by the atlas path without the root name, which matters only to the request that starts the
// load. A path must therefore mean the same atlas under every root used.
std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> UIUtils::AtlasDict;
// Keyed by "atlasPath/imageName" as FormatImagePath builds it; holds only sprites that were found.
std::map<std::string, std::shared_ptr<engine::Sprite>> UIUtils::SpriteDict;
// Requests waiting for an atlas, by atlas path. A queue with tasks in it means a load has been
// started, so it must be emptied on every answer, good or bad.
std::map<std::string, std::vector<OnImageLoadTask>> UIUtils::OnLoadTask;
std::map<std::string, std::shared_ptr<engine::Texture2D>> UIUtils::TextureDict;
std::shared_ptr<engine::Material> UIUtils::GrayMaterial;

namespace {

// "Common/Icons/Coin" gives "Common/Icons" and "Coin". Without a slash the whole text is the first
// part and the second is empty.
std::pair<std::string, std::string> SplitLast(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {path, ""};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// The atlas's sprite of that name; a name the atlas lacks is logged (the target then shows none).
std::shared_ptr<engine::Sprite> SpriteIn(engine::SpriteAtlas& atlas, const std::string& atlasPath,
                                         const std::string& imageName) {
  auto sprite = atlas.GetSprite(imageName);
  if (!sprite) {
    engine::Log::Error(VornString::Format("Atlas '{0}' has no sprite '{1}'.", atlasPath, imageName));
  }
  return sprite;
}

engine::SpriteInfo InfoOf(const engine::Sprite& sprite) {
  engine::SpriteInfo info;
  info.name = sprite.name();
  info.size = sprite.rect().size();
  info.pixelsPerUnit = sprite.pixelsPerUnit();
  return info;
}

}  // namespace

std::string UIUtils::FormatImagePath(const std::string& atlasPath, const std::string& imageName) {
  return VornString::Format("{0}/{1}", atlasPath, imageName);
}

void UIUtils::ReplaceImageInAtlas(engine::Image* obj, const std::string& imagePath, bool setNativeSize) {
  auto [atlas, name] = SplitLast(imagePath);
  ReplaceImageInAtlas(obj, atlas, name, setNativeSize, VornConstant::Standard::PATH_UI);
}

void UIUtils::ReplaceImageAtlasInModules(engine::Image* obj, const std::string& imagePath, bool setNativeSize) {
  auto [atlas, name] = SplitLast(imagePath);
  ReplaceImageAtlasInModules(obj, atlas, name, setNativeSize);
}

void UIUtils::ReplaceImageAtlasInModules(engine::Image* obj, const std::string& atlasPath, const std::string& imageName,
                                         bool setNativeSize) {
  ReplaceImageInAtlas(obj, atlasPath, imageName, setNativeSize, VornConstant::Standard::PATH_Modules);
}

// Enabling comes first because a queued request hid the image. A null sprite clears the image, so
// it does not go on showing the former picture.
void UIUtils::ApplyToImage(engine::Image* img, const std::shared_ptr<engine::Sprite>& sprite, bool setNativeSize) {
  if (!img->enabled()) img->SetEnabled(true);
  if (sprite)
    img->SetSprite(InfoOf(*sprite));
  else
    img->ClearSprite();
  if (setNativeSize) SetNativeSize(img);
}

// The size is read before the sprite changes and put back afterwards unless the native size is
// wanted, so a swap does not resize the object.
void UIUtils::ApplyToRenderer(engine::SpriteRenderer* r, const std::shared_ptr<engine::Sprite>& sprite,
                              bool setNativeSize) {
  engine::Vector2 oldSize = r->size();
  r->SetSprite(sprite);
  if (!setNativeSize) r->SetSize(oldSize);
  if (!r->enabled()) r->SetEnabled(true);
}

void UIUtils::ReplaceImageInAtlas(engine::Image* obj, const std::string& atlasPath, const std::string& imageName,
                                  bool setNativeSize, const std::string& rootName) {
  if (obj == nullptr) {
    VornDebug::Error(VornString::Format("ReplaceImageInAtlas obj is null,{0}-{1}", atlasPath, imageName));
    return;
  }
  const std::string key = FormatImagePath(atlasPath, imageName);
  if (auto it = SpriteDict.find(key); it != SpriteDict.end()) {
    ApplyToImage(obj, it->second, setNativeSize);
    return;
  }
  if (auto it = AtlasDict.find(atlasPath); it != AtlasDict.end()) {
    auto sprite = SpriteIn(*it->second, atlasPath, imageName);
    // A missing sprite is not cached, so each later request for it looks in the atlas and logs
    // again.
    if (sprite) SpriteDict[key] = sprite;
    ApplyToImage(obj, sprite, setNativeSize);
    return;
  }
  // Hidden while the atlas loads, so the old picture is not shown meanwhile; ApplyToImage enables
  // it again.
  obj->SetEnabled(false);
  OnImageLoadTask task;
  task.Img = obj;
  // The task holds a plain pointer to the image, which may be destroyed before the atlas arrives.
  // This token is what tells OnAtlasLoaded whether the pointer may still be used.
  task.alive = VornLifeToken::Of(obj->gameObject());
  task.AtlasImageName = imageName;
  task.SetNativeSize = setNativeSize;
  Enqueue(atlasPath, std::move(task), rootName);
}

void UIUtils::ReplaceSpriteRendererInAtlas(engine::SpriteRenderer* obj, const std::string& atlasPath,
                                           const std::string& imageName, bool setNativeSize,
                                           const std::string& rootName) {
  if (obj == nullptr) {
    VornDebug::Error(VornString::Format("ReplaceSpriteRendererInAtlas obj is null,{0}-{1}", atlasPath, imageName));
    return;
  }
  const std::string key = FormatImagePath(atlasPath, imageName);
  if (auto it = SpriteDict.find(key); it != SpriteDict.end()) {
    ApplyToRenderer(obj, it->second, setNativeSize);
    return;
  }
  if (auto it = AtlasDict.find(atlasPath); it != AtlasDict.end()) {
    auto sprite = SpriteIn(*it->second, atlasPath, imageName);
    if (sprite) SpriteDict[key] = sprite;
    ApplyToRenderer(obj, sprite, setNativeSize);
    return;
  }
  // Same waiting scheme as for images: hidden now, and shown again by ApplyToRenderer if the
  // object still lives.
  obj->SetEnabled(false);
  OnImageLoadTask task;
  task.Renderer = obj;
  task.alive = VornLifeToken::Of(obj->gameObject());
  task.AtlasImageName = imageName;
  task.SetNativeSize = setNativeSize;
  Enqueue(atlasPath, std::move(task), rootName);
}

void UIUtils::ReplaceAtlas2(const std::string& atlasPath,
                            std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback) {
  ReplaceAtlasByRootName(atlasPath, std::move(callback), VornConstant::Standard::PATH_Modules);
}

void UIUtils::ReplaceAtlasByRootName(const std::string& atlasPath,
                                     std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback,
                                     const std::string& rootName) {
  // For a loaded atlas the callback runs before this call returns; otherwise it runs when the load
  // is answered. Callers must cope with both.
  if (auto it = AtlasDict.find(atlasPath); it != AtlasDict.end()) {
    if (callback) callback(it->second);
    return;
  }
  // AtlasImageName stays empty, which is how OnAtlasLoaded tells a callback task from a sprite
  // task.
  OnImageLoadTask task;
  task.AtlasCallback = std::move(callback);
  Enqueue(atlasPath, std::move(task), rootName);
}

void UIUtils::Enqueue(const std::string& atlasPath, OnImageLoadTask task, const std::string& rootName) {
  auto [it, created] = OnLoadTask.try_emplace(atlasPath);
  // Must be read before the push, after which the queue is never empty.
  bool idle = it->second.empty();
  // Queued before the load starts, so the task is found even if the loader answers at once.
  it->second.push_back(std::move(task));
  // One load per atlas: only the request that finds no queue (new, or emptied by an earlier
  // answer) starts it.
  if (created || idle) LoadAtlas(atlasPath, rootName);
}

void UIUtils::LoadAtlas(const std::string& atlasPath, const std::string& rootName) {
  const std::string assetName = AssetUtility::GetAtlasAsset(atlasPath, rootName);
  // The callback copies both names, since the references passed in may be gone by the time the
  // load is answered.
  engine::AtlasRegistry::Get().Load(
      atlasPath, assetName,
      [atlasPath, assetName](std::shared_ptr<engine::SpriteAtlas> atlas, const std::string& error) {
        OnAtlasLoaded(atlasPath, assetName, std::move(atlas), error);
      });
}

void UIUtils::OnAtlasLoaded(const std::string& atlasPath, const std::string& assetName,
                            std::shared_ptr<engine::SpriteAtlas> atlas, const std::string& error) {
  auto queue = OnLoadTask.find(atlasPath);
  if (!atlas) {
    engine::Log::Error(VornString::Format("Can not load Atlas '{0}' from '{1}' with error message '{2}'.", atlasPath,
                                          assetName, error));
    // The waiting images stay hidden, but the queue is emptied so the next request loads again.
    if (queue != OnLoadTask.end()) queue->second.clear();
    return;
  }
  // Stored before the tasks run, so a callback that asks for the same atlas gets it directly and
  // queues nothing.
  AtlasDict[atlasPath] = atlas;
  // CleanCache may have dropped the queue during the load; the atlas is then just cached.
  if (queue == OnLoadTask.end()) return;
  // The tasks are moved out first because a callback may queue new requests or clear the queues,
  // which would upset a loop over the stored vector.
  std::vector<OnImageLoadTask> tasks = std::move(queue->second);
  queue->second.clear();
  for (auto& task : tasks) {
    if (!task.AtlasImageName.empty()) {
      auto sprite = SpriteIn(*atlas, atlasPath, task.AtlasImageName);
      if (sprite) SpriteDict[FormatImagePath(atlasPath, task.AtlasImageName)] = sprite;
      // Checked after the sprite is cached, so a later request profits even when this target is
      // gone. Neither pointer may be touched once the token has expired.
      if (task.alive.expired()) continue;
      if (task.Img != nullptr)
        ApplyToImage(task.Img, sprite, task.SetNativeSize);
      else if (task.Renderer != nullptr)
        ApplyToRenderer(task.Renderer, sprite, task.SetNativeSize);
    } else if (task.AtlasCallback) {
      task.AtlasCallback(atlas);
    }
  }
}

void UIUtils::SetNativeSize(engine::Image* img) {
  if (img == nullptr || !img->sprite()) return;
  img->SetNativeSize();
  float ppu = img->sprite()->pixelsPerUnit;
  // The size is scaled by pixels per unit over 100: at 200, a width of 50 becomes 100. At 100
  // nothing would change, and zero or less gives no usable scale.
  if (ppu == 100 || ppu <= 0) return;
  auto* rt = dynamic_cast<engine::RectTransform*>(img->transform());
  if (rt == nullptr) return;
  // Both lengths are taken before either axis is changed, so setting the width cannot affect the
  // height used below.
  engine::Vector2 size = rt->sizeDelta();
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x * ppu / 100.0f);
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y * ppu / 100.0f);
}

void UIUtils::ReplaceImageMaterial(engine::Image* obj, const std::string& materialPath, const std::string& rootName) {
  if (obj == nullptr) return;
  // Loaded on first use and then shared by all images. A failed load, or no MaterialLoader, leaves
  // it empty, so the next call tries again.
  if (!GrayMaterial) {
    const std::string assetName = AssetUtility::GetUIMaterialAsset(materialPath, rootName);
    std::shared_ptr<engine::Material> loaded = MaterialLoader ? MaterialLoader(assetName) : nullptr;
    if (!loaded) {
      engine::Log::Error(VornString::Format("Can not load material '{0}' from '{1}' with error message '{2}'.",
                                            materialPath, assetName, "not found"));
      return;
    }
    GrayMaterial = loaded;
  }
  // The image gets a plain pointer; this class's share of the ownership stays in GrayMaterial.
  obj->SetMaterial(GrayMaterial.get());
}

void UIUtils::SetGray(engine::Image* img, bool gray, const std::string& rootName) {
  if (img == nullptr) return;
  if (!gray) {
    // Clears whatever material the image has, not only the gray one.
    img->SetMaterial(nullptr);
    return;
  }
  // An image that already has the gray material is left alone, so repeated calls cost no load or
  // assignment.
  if (img->material() == nullptr || img->material()->name != "GrayImage")
    ReplaceImageMaterial(img, "GrayImage", rootName);
}

// Spans the rectangle between two opposite corners, 0 at the bottom left and 2 at the top right.
// Screen points (100, 50) and (300, 150) give x 100, y 50, width 200 and height 100. A null
// element gives a default rectangle.
UIUtils::ScreenRect UIUtils::GetScreenCoordinates(engine::RectTransform* uiElement, const engine::Camera* watchCamera) {
  if (uiElement == nullptr) return {};
  engine::Vector3 corners[4];
  uiElement->GetWorldCorners(corners);
  engine::Vector2 bl = engine::RectTransformUtility::WorldToScreenPoint(watchCamera, corners[0]);
  engine::Vector2 tr = engine::RectTransformUtility::WorldToScreenPoint(watchCamera, corners[2]);
  return {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y};
}

// Leaves the queues alone, so loads under way still reach the requests waiting for them.
void UIUtils::Init() {
  SpriteDict.clear();
  AtlasDict.clear();
  GrayMaterial.reset();
}

// Also drops the waiting requests: their callbacks are not run, and the images they hid are not
// shown again by a late answer.
void UIUtils::CleanCache() {
  GrayMaterial.reset();
  SpriteDict.clear();
  AtlasDict.clear();
  OnLoadTask.clear();
  TextureDict.clear();
}

// Atlas requests that reach the registry go through the same cache and queues as requests made
// here, with the modules root.
void UIUtils::RegisterAtlasResolver() {
  engine::AtlasRegistry::Get().SetRequestHandler(
      [](const std::string& atlasName, engine::AtlasRegistry::AtlasCallback callback) {
        ReplaceAtlas2(atlasName, std::move(callback));
      });
}

void UIUtils::UnregisterAtlasResolver() {
  // Does nothing when no engine is current, so the registry is not touched then.
  if (engine::Engine::Current() != nullptr) engine::AtlasRegistry::Get().SetRequestHandler(nullptr);
}

}  // namespace Vorn

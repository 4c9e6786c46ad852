#pragma once
// Sprites on UI images and world sprite renderers by atlas and sprite name. Each atlas is loaded
// once; requests that arrive while it loads wait in order and are filled when it arrives. A failed
// load is logged and forgotten, so a later request for that atlas tries again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "framework/OnImageLoadTask.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class RectTransform;
class Texture2D;
}  // namespace engine

namespace Vorn {

class UIUtils {
 public:
  struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
  };

  // "atlas/sprite" splits at the last '/'; the root is "UI".
  static void ReplaceImageInAtlas(engine::Image* obj, const std::string& imagePath, bool setNativeSize = false);
  static void ReplaceImageInAtlas(engine::Image* obj, const std::string& atlasPath, const std::string& imageName,
                                  bool setNativeSize, const std::string& rootName);
  static void ReplaceImageAtlasInModules(engine::Image* obj, const std::string& imagePath, bool setNativeSize = false);
  static void ReplaceImageAtlasInModules(engine::Image* obj, const std::string& atlasPath, const std::string& imageName,
                                         bool setNativeSize);
  static void ReplaceSpriteRendererInAtlas(engine::SpriteRenderer* obj, const std::string& atlasPath,
                                           const std::string& imageName, bool setNativeSize,
                                           const std::string& rootName);
  static void ReplaceAtlas2(const std::string& atlasPath,
                            std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback);
  static void ReplaceAtlasByRootName(const std::string& atlasPath,
                                     std::function<void(std::shared_ptr<engine::SpriteAtlas>)> callback,
                                     const std::string& rootName);
  static void LoadAtlas(const std::string& atlasPath, const std::string& rootName);
  static std::string FormatImagePath(const std::string& atlasPath, const std::string& imageName);
  // The sprite's native size, scaled by pixels per unit / 100 when that is not 100.
  static void SetNativeSize(engine::Image* img);
  static void ReplaceImageMaterial(engine::Image* obj, const std::string& materialPath, const std::string& rootName);
  static void SetGray(engine::Image* img, bool gray, const std::string& rootName = "UI");
  static ScreenRect GetScreenCoordinates(engine::RectTransform* uiElement, const engine::Camera* watchCamera);
  static void Init();
  static void CleanCache();

  // Registers ReplaceAtlas2 as the resolver of atlases that images and renderers ask for late.
  static void RegisterAtlasResolver();
  static void UnregisterAtlasResolver();

  // The material of a gray image, by asset path; the resource layer sets it (nullptr: not found).
  static inline std::function<std::shared_ptr<engine::Material>(const std::string& assetPath)> MaterialLoader;

  static std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> AtlasDict;
  static std::map<std::string, std::shared_ptr<engine::Sprite>> SpriteDict;
  static std::map<std::string, std::vector<OnImageLoadTask>> OnLoadTask;
  static std::map<std::string, std::shared_ptr<engine::Texture2D>> TextureDict;
  static std::shared_ptr<engine::Material> GrayMaterial;

 private:
  static void Enqueue(const std::string& atlasPath, OnImageLoadTask task, const std::string& rootName);
  static void OnAtlasLoaded(const std::string& atlasPath, const std::string& assetName,
                            std::shared_ptr<engine::SpriteAtlas> atlas, const std::string& error);
  static void ApplyToImage(engine::Image* img, const std::shared_ptr<engine::Sprite>& sprite, bool setNativeSize);
  static void ApplyToRenderer(engine::SpriteRenderer* r, const std::shared_ptr<engine::Sprite>& sprite,
                              bool setNativeSize);
};

}  // namespace Vorn

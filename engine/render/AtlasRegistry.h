#pragma once
// Sprite atlases by name, loaded asynchronously: a load completes on a later frame (never inside
// the call), and every caller that asked while it was loading is answered in request order.
//
// Where an atlas comes from: an atlas defined in code (Define), else the data file of its asset
// path (JSON: {"open": false, "pixelsPerUnit": 100, "sprites": {"name": [w, h], ...}}), else an
// open atlas that has every sprite asked of it (the stand-in art needs no files). A sprite of a
// data file may instead be an object with a picture: {"size": [w, h], "emoji": "1F920",
// "shape": "disc", "tint": "#FF283E", "emojiScale": 0.7}; the picture is drawn into the sprite's
// texture when it is first drawn.
//
// Pictures by name: FindPicture("atlas/sprite") or FindPicture("sprite") gives the picture's
// texture to whatever draws by sprite name only (UI images, skeletal figures). A name
// "atlas/sprite" whose atlas is not loaded asks for that atlas once, so its picture appears on a
// later frame.
//
// Late binding: renderers and images set by atlas and sprite name ask for their atlas through
// RequestAtlas; the handler (by default a plain Load) may be replaced by the application layer.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
class Texture2D;
}

namespace engine {

class AtlasRegistry : public EngineService {
 public:
  // atlas is nullptr when the load failed; error says why.
  using LoadCallback = std::function<void(std::shared_ptr<SpriteAtlas> atlas, const std::string& error)>;
  using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas> atlas)>;
  using RequestHandler = std::function<void(const std::string& atlasName, AtlasCallback callback)>;

  static AtlasRegistry& Get();  // that of the current engine; hooks its frame system on first use

  // Frames a load takes (at least 1).
  int loadFrames = 1;

  void Define(std::shared_ptr<SpriteAtlas> atlas);
  void Load(const std::string& atlasName, const std::string& assetPath, LoadCallback callback);
  std::shared_ptr<SpriteAtlas> Find(const std::string& atlasName) const;
  bool IsLoading(const std::string& atlasName) const;
  int loadsStarted() const { return loadsStarted_; }
  // Forgets the loaded atlases and their pictures (definitions stay).
  void Clear();

  void RequestAtlas(const std::string& atlasName, AtlasCallback callback);
  void SetRequestHandler(RequestHandler handler) { handler_ = std::move(handler); }

  // Runs due loads; called once a frame by the engine's EarlyUpdate system.
  void Tick();

  // The picture drawn for a sprite name, or nullptr (see above).
  std::shared_ptr<Texture2D> FindPicture(const std::string& drawName);
  // A picture made while the program runs (a downloaded image), found by FindPicture under its
  // draw name before any atlas; a null texture removes it.
  void SetLoosePicture(const std::string& drawName, std::shared_ptr<Texture2D> texture);

 private:
  struct Pending {
    std::string name;
    std::string assetPath;
    int framesLeft;
    std::vector<LoadCallback> callbacks;
  };
  std::shared_ptr<SpriteAtlas> Build(const Pending& p, std::string& error) const;

  std::map<std::string, std::shared_ptr<SpriteAtlas>> defined_;
  std::map<std::string, std::shared_ptr<SpriteAtlas>> loaded_;
  // Pictured sprites by "atlas/sprite" and by their bare name, in the order their atlases loaded
  // (the first whose picture can be drawn wins).
  std::map<std::string, std::vector<std::shared_ptr<Sprite>>> pictures_;
  std::map<std::string, std::shared_ptr<Texture2D>> loosePictures_;
  std::set<std::string> pictureRequests_;
  std::vector<Pending> pending_;
  RequestHandler handler_;
  bool hooked_ = false;
  int loadsStarted_ = 0;
};

}  // namespace engine

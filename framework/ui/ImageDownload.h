#pragma once
// Four small behaviours templates can carry:
//   AsyncImageDownload  shows an image fetched from a web address on an image, keeping a PNG copy
//                       of every fetched image in the cache folder (<save folder>/ImageCache/)
//   ScreenShot          writes the next drawn frame to a PNG file
//   CustomEventHandler  turns its object's pointer events into optional callbacks
//   UIDepth             gives its object a fixed sort order, as a UI canvas or as plain renderers
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/SpriteInfo.h"

namespace engine {
class Image;
class Texture2D;
class WebRequestComponent;
}  // namespace engine

namespace Vorn {

class AsyncImageDownload : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(AsyncImageDownload)

  std::optional<engine::SpriteInfo> placeholder;  // shown while an image loads
  std::string url;
  engine::Image* image = nullptr;
  std::optional<engine::SpriteInfo> sprite;  // the one sprite this instance made
  // The requests' component (none: the program's).
  engine::WebRequestComponent* webRequest = nullptr;

  // The shared instance on an object "AsyncImageLoad" kept across scenes.
  static AsyncImageDownload* Instance();
  static AsyncImageDownload* GetInstance() { return Instance(); }
  // "<save folder>/ImageCache/".
  static std::string path();
  // The cache file of an address: the decimal text of its fixed 32-bit string hash, ".png". The
  // address is recorded beside it ("<hash>.url"), so two addresses that share a hash never share
  // a picture.
  static std::string CacheFile(const std::string& address);
  static int StringHash(const std::string& text);

  void Init();
  void Start() override;
  void SetAsyncImage(const std::string& address, engine::Image* target);
  // Fills the cache for `address` without showing anything.
  void DownloadImage(const std::string& address);

 private:
  static bool Cached(const std::string& address);
  // Fetches `address`; on a picture, caches it and calls `then` with it.
  void Fetch(const std::string& address, std::function<void(std::shared_ptr<engine::Texture2D>)> then);
  void Show(engine::Image* target, std::shared_ptr<engine::Texture2D> texture, const std::string& address);
  engine::WebRequestComponent* Requests() const;
};

class ScreenShot : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(ScreenShot)
  std::string Path;   // file name of the picture; a relative one is in the save folder
  int SuperSize = 1;  // resolution factor asked of the capture (the picture is drawn at screen size)
  void Shot();
  void LateUpdate() override;

 private:
  bool pending_ = false;
};

class CustomEventHandler : public engine::Behaviour,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IPointerClickHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
 public:
  COMPONENT_CLONEABLE(CustomEventHandler)
  using Action = std::function<void(engine::PointerEventData&)>;
  Action ActionDrag, ActionEndDrag, ActionPointerClick, ActionPointerDown, ActionPointerUp, ActionPointerEnter,
      ActionPointerExit;

  void OnDrag(engine::PointerEventData& e) override { Call(ActionDrag, e); }
  void OnEndDrag(engine::PointerEventData& e) override { Call(ActionEndDrag, e); }
  void OnPointerClick(engine::PointerEventData& e) override { Call(ActionPointerClick, e); }
  void OnPointerDown(engine::PointerEventData& e) override { Call(ActionPointerDown, e); }
  void OnPointerUp(engine::PointerEventData& e) override { Call(ActionPointerUp, e); }
  void OnPointerEnter(engine::PointerEventData& e) override { Call(ActionPointerEnter, e); }
  void OnPointerExit(engine::PointerEventData& e) override { Call(ActionPointerExit, e); }

 private:
  static void Call(const Action& a, engine::PointerEventData& e) {
    if (a) a(e);
  }
};

class UIDepth : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(UIDepth)
  int order = 0;
  bool isUI = true;
  void Start() override;
};

}  // namespace Vorn

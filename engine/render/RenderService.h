#pragma once
// Builds each frame's DrawList in the Render phase: first the scene, camera by camera in
// ascending depth (each camera's clear colour, then its renderers' items ordered by sorting
// layer, sorting order and distance, clipped to its viewport), then the draw contributors
// (the UI's canvases) in ascending sort key. Scene items use layers below kContributorLayer so
// contributors draw above them with any layer >= kContributorLayer (0). Last, items named by a
// sprite whose atlas gives it a picture are pointed at that picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/KindIndex.h"
#include "engine/render/DrawList.h"
#include "engine/render/RasterImage.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;
class Texture2D;
class SceneDrawItems;

class RenderService : public EngineService {
 public:
  static constexpr int64_t kSceneLayerBase = -(int64_t(1) << 40);
  static constexpr int64_t kContributorLayer = 0;
  static constexpr int kRenderOrder = 1000;  // the Render-phase system's order (late: after layout)

  RenderService();
  ~RenderService() override;

  // That of the current engine; hooks the Render-phase system on first use.
  static RenderService& Get();

  // Sorting layers by name, lowest first; "Default" is 0 unless listed. Unknown names count as 0.
  static void SetSortingLayers(const std::vector<std::string>& namesLowestFirst);
  static int SortingLayerValue(const std::string& name);
  // Counts the changes of the list of sorting layers (starts at 1).
  static uint64_t SortingLayersVersion() { return sortingLayersVersion_; }

  using Contributor = std::function<void(DrawList&)>;
  using ContributorId = uint64_t;
  // `sortKey` is asked every frame (a canvas's sorting order may change); ties in the order added.
  ContributorId AddContributor(std::function<int64_t()> sortKey, Contributor draw);
  ContributorId AddContributor(int64_t sortKey, Contributor draw) {
    return AddContributor([sortKey] { return sortKey; }, std::move(draw));
  }
  void RemoveContributor(ContributorId id);

  // Rebuilds the frame's list now (the Render-phase system calls it every frame).
  void BuildFrame();
  // Whether the Render phase builds the frame's list (on by default). A headless run that shows
  // no frame turns it off, so nothing is built that nobody rasterises; BuildFrame() still builds.
  void SetBuildsEveryFrame(bool on) { everyFrame_ = on; }
  bool buildsEveryFrame() const { return everyFrame_; }
  const DrawList& frame() const { return frame_; }
  int64_t framesBuilt() const { return framesBuilt_; }

  // Where no camera clears the screen.
  Color32 clearColor{0, 0, 0, 255};
  // The frame rasterised at the current screen size, into an image the service keeps (made on
  // the first call).
  const RasterImage& RenderImage();
  // The frame rasterised into `target`, at its size (the window's screen texture, borrowed).
  void RenderInto(RasterImage& target) { rasterizer_.Render(frame_, target, clearColor); }
  SoftwareRenderer& rasterizer() { return rasterizer_; }

  // What the scene walk finds to draw: an enabled renderer, or a particle system without a
  // renderer of its own, with its object's layer.
  struct Drawable {
    Renderer* renderer = nullptr;
    ParticleSystem* bareParticles = nullptr;
    int layer = 0;
  };

 private:
  // Items named by a sprite that has a picture draw that picture.
  void ResolvePictures();
  struct ContributorRec {
    ContributorId id;
    std::function<int64_t()> key;
    Contributor draw;
  };
  static inline uint64_t sortingLayersVersion_ = 1;
  struct SortKey {
    int sortingLayer;
    int sortingOrder;
    float depth;
    uint32_t index;
  };
  DrawList frame_;
  // Kept between frames so that their storage is reused.
  std::vector<Camera*> cameras_;
  std::vector<Drawable> drawables_;
  std::unique_ptr<SceneDrawItems> sceneItems_;
  std::vector<SortKey> sortKeys_;
  // The objects that hold renderers, found again when the hierarchy changes shape.
  KindIndex scene_;
  uint64_t sceneVersion_ = 0;
  std::vector<ContributorRec> contributors_;
  ContributorId nextId_ = 1;
  int64_t framesBuilt_ = 0;
  bool hooked_ = false;
  bool everyFrame_ = true;
  RasterImage image_;
  SoftwareRenderer rasterizer_;
};

}  // namespace engine

#pragma once
// The canvases of the scene and their order: each frame (late update) it places the root canvases
// on the screen and runs the layout pass; it lists the graphics in drawing order for the renderer
// (EmitUi) and for the pointer raycast. Canvases that start their own place in the order (root
// canvases and nested ones that override sorting) are drawn world-space first, then camera-mode,
// then overlay, each kind by sorting order, ties in hierarchy order; inside a canvas graphics
// follow the hierarchy (later siblings on top).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/KindIndex.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Camera;
class Canvas;
class DrawList;
class Graphic;

class CanvasManager : public EngineService {
 public:
  // UI draw items use this draw-list layer, above the scene's.
  static constexpr int64_t kUiLayer = int64_t(1) << 40;

  struct Entry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;         // the nearest canvas
    Canvas* sortingCanvas = nullptr;  // the canvas whose place in the order it takes
    int sortingOrder = 0;
    bool raycastable = false;  // its canvas has an enabled GraphicRaycaster
    bool groupBlocks = true;   // the canvas groups above let hits land
    float alpha = 1;           // the canvas groups' alpha
    bool clipped = false;
    Vector2 clipMin{0, 0}, clipMax{0, 0};
    bool worldSpace = false;
    const Camera* camera = nullptr;  // world-space canvases' camera, for conversions
  };

  CanvasManager();
  ~CanvasManager() override;
  static CanvasManager& Get();   // of the current engine
  static CanvasManager* Find();  // nullptr when not made yet

  void Register(Canvas* c);
  void Unregister(Canvas* c);
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  // Root canvas placement and layout; run every frame and before drawing.
  void UpdateCanvases();
  // Active, enabled graphics in drawing order (first drawn first).
  std::vector<Entry> CollectGraphics();
  // Adds every UI draw item to the list, in order.
  void Emit(DrawList& list);

 private:
  // What the walks found under one canvas, kept until the hierarchy changes shape.
  struct CanvasCache {
    KindIndex graphics;    // the objects the drawing walk visits (a sorting canvas)
    KindIndex layout;      // the objects with layout groups or size fitters (a root canvas)
    std::vector<int> key;  // its place in the hierarchy
    bool graphicsBuilt = false, layoutBuilt = false, keyBuilt = false;
  };
  CanvasCache& CacheOf(Canvas* c);

  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> roots_;  // this frame's root canvases
  std::unordered_map<const Canvas*, CanvasCache> caches_;
  uint64_t cacheVersion_ = 0;
  Engine::SystemId system_ = 0;
  Engine* engine_ = nullptr;
};

// The renderer's entry point: updates the canvases and adds the UI's draw items to `list`.
void EmitUi(DrawList& list);

}  // namespace engine

#pragma once
// A canvas: the root of a UI tree, or a nested canvas that may take its own place in the drawing
// order. Screen-space canvases (overlay and camera mode) are laid out in screen pixels: a root
// canvas covers the screen, its size is the screen size divided by the scale factor and its
// scale is the scale factor. Canvases are drawn and hit in order of their sorting order (root
// canvases, and nested canvases that override sorting); a nested canvas that does not override
// sorting draws as part of its parent in hierarchy order.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Extra vertex channels a canvas passes to its materials.
enum class AdditionalCanvasShaderChannels : uint32_t {
  None = 0,
  TexCoord1 = 1,
  TexCoord2 = 2,
  TexCoord3 = 4,
  Normal = 8,
  Tangent = 16
};

class Canvas : public Behaviour {
 public:
  COMPONENT_KIND(Canvas, Behaviour, kKindCanvas)
  Canvas();
  Canvas(const Canvas& o);  // settings only; the copy registers when it wakes
  ~Canvas() override;
  COMPONENT_CLONEABLE(Canvas)

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m);
  // The sorting order of a root canvas, or of a nested one that overrides sorting; other nested
  // canvases report their parent canvas's order.
  int sortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  Camera* worldCamera() const { return worldCamera_; }
  void SetWorldCamera(Camera* cam) { worldCamera_ = cam; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  // Root canvases: set by the CanvasScaler, 1 by default. Nested canvases report their root's.
  float scaleFactor() const;
  void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
  uint32_t additionalShaderChannels() const { return shaderChannels_; }
  void SetAdditionalShaderChannels(uint32_t flags) { shaderChannels_ = flags; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // True when this canvas starts its own place in the drawing order.
  bool IsSortingRoot() const { return isRootCanvas() || overrideSorting_; }
  // The camera events on this canvas are converted with: none for overlay (and for camera mode
  // without a camera), the world camera otherwise.
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;

  // A root screen-space canvas covers the screen; called every frame by the canvas manager and
  // when the canvas wakes, and by code that needs the placement at once.
  void UpdateRootPlacement();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The nearest enabled canvas of an object or its ancestors, or nullptr.
  static Canvas* Of(const GameObject* object);

 private:
  void EnsureRegistered();
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  Camera* worldCamera_ = nullptr;
  float planeDistance_ = 100;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  uint32_t shaderChannels_ = 0;
  bool registered_ = false;
};

}  // namespace engine

/*
 * Builds the draw list of a frame and can rasterize it to an image. BuildFrame takes the cameras
 * by depth, lets the drawables each one sees emit items, sorts these and adds them on that
 * camera's layer; contributors such as the UI then add theirs, and ResolvePictures gives sprites
 * their atlas pictures last. RenderImage draws the list as last built, so changes to the scene
 * show only after another BuildFrame. The working lists are members reused from frame to frame,
 * and the scene's node list is rebuilt only when its shape version changes.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/KindIndex.h"
#include "engine/input/Input.h"
#include "engine/render/AtlasRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasManager.h"
#include "engine/ui/UiCameraBridge.h"

namespace engine {

namespace {
std::map<std::string, int>& Layers() {
  static std::map<std::string, int> layers{{"Default", 0}};
  return layers;
}

// The enabled renderers (and particle systems without a renderer of their own) on active
// objects, in hierarchy order.
void Collect(const std::vector<KindIndex::Node>& nodes, std::vector<RenderService::Drawable>& out) {
  for (uint32_t i = 0; i < nodes.size();) {
    GameObject* go = nodes[i].object;
    if (!go->activeSelf() || go->IsDestroyed()) {
      // `end` is the index just past the object's subtree, so an inactive or destroyed object
      // takes its descendants with it: a node at 3 with end 7 continues at 7.
      i = nodes[i].end;
      continue;
    }
    ++i;
    if (!(go->componentKinds() & (kKindRenderer | kKindParticleSystem))) continue;
    bool hasParticleRenderer = false;
    ParticleSystem* ps = nullptr;
    for (auto& c : go->components()) {
      if (c->IsDestroyed()) continue;
      if (auto* r = GameObject::As<Renderer>(c.get())) {
        // Noted before the enabled check, so disabling the particle renderer hides the particles
        // instead of falling back to drawing them with defaults.
        if (c->kinds() & kKindParticleSystemRenderer) hasParticleRenderer = true;
        if (r->enabled()) out.push_back({r, nullptr, go->layer()});
      } else if (auto* p = GameObject::As<ParticleSystem>(c.get())) {
        ps = p;
      }
    }
    // Decided after the loop, because the renderer may come later in the component list than its
    // system.
    if (ps && !hasParticleRenderer && ps->enabled()) out.push_back({nullptr, ps, go->layer()});
  }
}
}  // namespace

RenderService::RenderService() : sceneItems_(std::make_unique<SceneDrawItems>(&frame_)) {}
RenderService::~RenderService() = default;

RenderService& RenderService::Get() {
  auto& self = Engine::Get().Service<RenderService>();
  if (!self.hooked_) {
    // Set before the wiring below, so a nested call to Get() cannot register everything twice.
    self.hooked_ = true;
    RenderService* raw = &self;
    Engine::Get().AddSystem(FramePhase::Render, kRenderOrder, [raw] {
      if (raw->everyFrame_) raw->BuildFrame();
    });
    // The UI's canvases draw after the scene (in their own sorting order, at their own layer).
    self.AddContributor(0, [](DrawList& list) {
      if (CanvasManager::Find()) EmitUi(list);
    });
    // World-space canvases convert through cameras.
    if (!UiCameraBridge::installed())
      UiCameraBridge::Install(
          [](const Camera* cam, const Vector2& screen, Vector3& origin, Vector3& direction) {
            // Without a camera there is no ray: origin and direction stay untouched and the caller
            // gets false.
            if (!cam) return false;
            Ray r = cam->ScreenPointToRay({screen.x, screen.y, 0});
            origin = r.origin;
            direction = r.direction;
            return true;
          },
          [](const Camera* cam, const Vector3& world) { return cam ? cam->WorldToScreenPoint(world) : world; });
  }
  return self;
}

void RenderService::SetSortingLayers(const std::vector<std::string>& names) {
  auto& l = Layers();
  l.clear();
  int i = 0;
  bool hasDefault = false;
  for (auto& n : names) {
    // A layer's value is its place in the list, so {"Back", "Default", "Front"} gives 0, 1 and 2,
    // and a repeated name keeps its last place. If "Default" is not listed, it shares 0 with the
    // first name.
    l[n] = i++;
    hasDefault |= n == "Default";
  }
  if (!hasDefault) l["Default"] = 0;
  ++sortingLayersVersion_;
}

int RenderService::SortingLayerValue(const std::string& name) {
  auto& l = Layers();
  auto it = l.find(name);
  // Unknown names sort at 0.
  return it == l.end() ? 0 : it->second;
}

RenderService::ContributorId RenderService::AddContributor(std::function<int64_t()> sortKey, Contributor draw) {
  ContributorId id = nextId_++;
  contributors_.push_back({id, std::move(sortKey), std::move(draw)});
  return id;
}

void RenderService::RemoveContributor(ContributorId id) {
  contributors_.erase(
      std::remove_if(contributors_.begin(), contributors_.end(), [id](const ContributorRec& c) { return c.id == id; }),
      contributors_.end());
}

void RenderService::BuildFrame() {
  // Cleared before the engine check, so without an engine the frame is empty rather than the
  // previous one.
  frame_.Clear();
  ++framesBuilt_;
  Engine* engine = Engine::Current();
  if (!engine) return;

  std::vector<Camera*>& cameras = cameras_;
  cameras = Camera::allCameras();
  // Lower depth draws first, and cameras of equal depth keep the order of allCameras.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  std::vector<Drawable>& drawables = drawables_;
  drawables.clear();
  if (!cameras.empty()) {
    if (sceneVersion_ != SceneShape::version()) {
      scene_.BuildScene(*engine, kKindRenderer | kKindParticleSystem);
      sceneVersion_ = SceneShape::version();
    }
    // Runs on every build that has cameras, even when the node list is reused, because active and
    // enabled states are read here.
    Collect(scene_.nodes(), drawables);
  }

  SceneDrawItems& items = *sceneItems_;
  std::vector<SortKey>& keys = sortKeys_;
  for (size_t rank = 0; rank < cameras.size(); ++rank) {
    Camera* cam = cameras[rank];
    CameraView view = cam->View();
    if (view.pixelRect.width <= 0 || view.pixelRect.height <= 0) continue;
    // Each camera has a layer of its own by rank, so a later camera's items stay apart from those
    // of earlier ones. A camera skipped above still uses up its rank.
    const int64_t layer = kSceneLayerBase + static_cast<int64_t>(rank);
    int64_t order = 0;
    Vector2 clipMin(view.pixelRect.x, view.pixelRect.y);
    Vector2 clipMax(view.pixelRect.x + view.pixelRect.width, view.pixelRect.y + view.pixelRect.height);
    if (cam->clearFlags == CameraClearFlags::SolidColor || cam->clearFlags == CameraClearFlags::Skybox) {
      Vector2 corners[4] = {clipMin, {clipMin.x, clipMax.y}, clipMax, {clipMax.x, clipMin.y}};
      Color bg = cam->backgroundColor;
      // The background is made opaque so that it covers what earlier cameras drew in this
      // rectangle. It takes order 0, ahead of the camera's own items.
      bg.a = 1;
      DrawItem& clear = frame_.AddQuad(corners, bg, layer, order++);
      clear.clipMin = clipMin;
      clear.clipMax = clipMax;
    }
    items.clear();
    for (auto& d : drawables) {
      if (!view.Sees(d.layer)) continue;
      if (d.renderer)
        d.renderer->Emit(view, items);
      else
        d.bareParticles->EmitDraw(view, items, 0, 0, nullptr);
    }
    // Sorted through small keys (the items themselves are large), ties in the order emitted.
    keys.clear();
    keys.reserve(items.size());
    for (uint32_t i = 0; i < items.size(); ++i)
      keys.push_back({items[i].sortingLayer, items[i].sortingOrder, items[i].depth, i});
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
      if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      // Larger depth goes first, so nearer items are painted over farther ones: of depths 10 and
      // 4, the 10 is drawn first.
      return a.depth > b.depth;
    });
    frame_.items().reserve(frame_.items().size() + items.size());
    for (const SortKey& key : keys) {
      SceneDrawItem& sd = items[key.index];
      sd.item.layer = layer;
      sd.item.order = order++;
      sd.item.clipMin = clipMin;
      sd.item.clipMax = clipMax;
      // Hands the texture to the frame, to be held along with the item that uses it. Both are
      // moved out of `items`, which works because each index occurs once in the keys.
      if (sd.texture) frame_.Keep(std::move(sd.texture));
      frame_.Add(std::move(sd.item));
    }
  }
  items.clear();

  // Contributors, in ascending key; a contributor may remove itself or others while drawing.
  std::vector<std::pair<int64_t, size_t>> contributorKeys;
  for (size_t i = 0; i < contributors_.size(); ++i)
    contributorKeys.push_back({contributors_[i].key ? contributors_[i].key() : 0, i});
  std::stable_sort(contributorKeys.begin(), contributorKeys.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // Drawing goes through a copy, since a contributor that removes itself or another would shift
  // the indices. One removed during this pass is therefore still drawn in it.
  std::vector<ContributorRec> snapshot = contributors_;
  for (auto& [key, index] : contributorKeys)
    if (snapshot[index].draw) snapshot[index].draw(frame_);
  ResolvePictures();
}

// Runs after the contributors so that their sprites get pictures too. Items that already have a
// texture are left alone.
void RenderService::ResolvePictures() {
  AtlasRegistry& atlases = AtlasRegistry::Get();
  for (DrawItem& item : frame_.items()) {
    if (item.kind != DrawItem::Kind::Triangles || item.sprite.empty() || item.texture) continue;
    std::shared_ptr<Texture2D> picture = atlases.FindPicture(item.sprite);
    if (!picture) continue;
    item.texture = picture.get();
    // The item stores a plain pointer, so the frame has to hold the shared one.
    frame_.Keep(picture);
    // A picture keeps its proportions: a quad of another shape shows it centred at the largest
    // size that fits.
    if (item.vertices.size() != 4) continue;
    auto& v = item.vertices;
    // Relies on the quad's corner order: 1 lies up from 0, and 3 lies across from it. Working
    // along these edges keeps rotated quads correct.
    Vector2 up = v[1].position - v[0].position, across = v[3].position - v[0].position;
    float h = glm::length(up), w = glm::length(across);
    if (w <= 0 || h <= 0) continue;
    float aspect = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
    if (w / h > aspect * 1.001f) {
      // Half the surplus width comes off each side: a square picture on a 200 x 100 quad gives a
      // cut of 50, leaving 100 x 100 in the middle. The 0.1% tolerance leaves quads alone whose
      // shape already matches.
      Vector2 cut = across * ((1 - h * aspect / w) / 2);
      v[0].position += cut, v[1].position += cut, v[2].position -= cut, v[3].position -= cut;
    } else if (w / h < aspect / 1.001f) {
      Vector2 cut = up * ((1 - w / aspect / h) / 2);
      v[0].position += cut, v[3].position += cut, v[1].position -= cut, v[2].position -= cut;
    }
  }
}

// The returned image belongs to the service and is drawn over by the next call. It is resized only
// when the screen size differs, and to at least 1 x 1.
const RasterImage& RenderService::RenderImage() {
  Vector2Int s = Input::Get().screenSize();
  if (image_.width() != s.x || image_.height() != s.y) image_.Resize(std::max(1, s.x), std::max(1, s.y));
  rasterizer_.Render(frame_, image_, clearColor);
  return image_;
}

}  // namespace engine

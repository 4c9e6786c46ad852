/*
 * Builds the paint canvas and gathers the spawn points in OnInit; every later method works on what
 * that step left behind. OnShow wipes the canvas before it reports to the manager, so the manager
 * takes over a blank floor, and ResetMap wipes it without a new show. A floor without a canvas
 * still reports itself, and its getters then give a zero size and the floor's own position.
 */
#include "games/floor/Coloring/ColoringMapEntity.h"

#include <functional>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/LayerTable.h"
#include "games/floor/Coloring/ColoringManager.h"
#include "games/floor/Coloring/ColoringMapEntityData.h"
#include "games/floor/Coloring/ColoringTemplates.h"
#include "games/floor/Coloring/paint/PaintableCanvas.h"

namespace Vorn::Main {

void ColoringMapEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  auto* data = dynamic_cast<ColoringMapEntityData*>(Vorn::EntityData::From(userData));
  if (data != nullptr && !data->CanvasPrefab.empty()) {
    if (engine::GameObject* canvas = engine::AssetRegistry::Get().Build(data->CanvasPrefab, transform())) {
      _paintableCanvas = canvas->GetComponent<PaintableCanvas>();
    }
  }
  if (_paintableCanvas != nullptr) {
    // A canvas is only ever set from valid data, so data needs no null check here.
    _paintableCanvas->SetBrushScale(data->BrushScale);
  } else {
    engine::Log::Error("Coloring floor: no paint canvas from '" + (data != nullptr ? data->CanvasPrefab : "") + "'");
  }
  // The spawn point object itself, then its active descendants in hierarchy order.
  if (engine::Transform* root = transform()->Find(spawnPointName)) {
    // Depth first, parent before children, so the spawn point object takes entry 0 and its first
    // child entry 1, the place of seat 1. An inactive child is left out with all below it, which
    // moves later seats down one entry.
    std::function<void(engine::Transform*)> collect = [this, &collect](engine::Transform* t) {
      _spawnPoints.push_back(t);
      for (engine::Transform* child : t->children()) {
        if (child->gameObject()->activeSelf()) collect(child);
      }
    };
    collect(root);
  }
}

void ColoringMapEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  if (_paintableCanvas != nullptr) {
    _paintableCanvas->gameObject()->SetLayer(ColoringTemplates::CanvasLayer());
    _paintableCanvas->Clear();
  }
  if (ColoringManager* manager = ColoringManager::Instance()) manager->OnMapLoaded(this);
}

void ColoringMapEntity::ResetMap() {
  if (_paintableCanvas != nullptr) _paintableCanvas->Clear();
}

engine::Vector3 ColoringMapEntity::GetSpawnPosition(int playerIndex) const {
  // With four children the list holds entries 0 to 4, so -1 and 5 both get the floor's position.
  if (playerIndex < 0 || playerIndex >= static_cast<int>(_spawnPoints.size())) return transform()->position();
  return _spawnPoints[static_cast<size_t>(playerIndex)]->position();
}

engine::Vector2 ColoringMapEntity::CanvasSize() const {
  return _paintableCanvas != nullptr ? _paintableCanvas->CanvasSize() : engine::Vector2(0, 0);
}

engine::Vector3 ColoringMapEntity::CanvasPosition() const {
  return _paintableCanvas != nullptr ? _paintableCanvas->transform()->position() : transform()->position();
}

}  // namespace Vorn::Main

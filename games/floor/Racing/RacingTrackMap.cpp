/*
 * Turns the numbers of a RacingTrack into placed objects and returns the component that refers to
 * them. Build lays the floor, walls, finish trigger, start poses and waypoint lines in the
 * parent's local space, then reads the waypoints back as world points. The parent must therefore
 * stand in its final place before the call, since the stored points do not follow a later move.
 * Seats count from 1, while the lists that hold them count from 0.
 */
#include "games/floor/Racing/RacingTrackMap.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/floor/Racing/RacingTuning.h"
#include "match/kit/FlatSprite.h"

namespace Vorn::Main {

namespace {

constexpr const char* kAtlas = "Racing";
// Sorting orders of the track's sprites (the cars draw above them).
constexpr int kFloorOrder = 0;
// Above the floor and below the walls, so a line that reaches into a wall is covered there.
constexpr int kLineOrder = 1;
constexpr int kWallOrder = 2;
// Height of the walls and the finish trigger, centred on the cars' plane.
constexpr float kHeight = 2;

void Picture(engine::Transform* parent, const std::string& sprite, engine::Vector2 size, int order) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, "Picture", size, order);
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, false, "Modules");
}

// Centre and size are given on the floor plane: their y becomes the world's z. The collider and
// the picture share the size, and outer and inner walls share one object name.
void Wall(engine::Transform* parent, engine::Vector2 center, engine::Vector2 size, const char* sprite) {
  engine::GameObject* wall = engine::GameObject::Create(RacingTrackMap::wallName, parent);
  wall->transform()->SetLocalPosition({center.x, 0, center.y});
  wall->AddComponent<engine::BoxCollider>()->SetSize({size.x, kHeight, size.y});
  Picture(wall->transform(), sprite, size, kWallOrder);
}

// Makes one child object per point, in the order of the list, since that order is the driving
// order. The points' own height is dropped and they lie at 0.
std::vector<engine::Transform*> Points(engine::Transform* parent, const char* name,
                                       const std::vector<engine::Vector3>& points) {
  engine::GameObject* line = engine::GameObject::Create(name, parent);
  std::vector<engine::Transform*> out;
  for (size_t k = 0; k < points.size(); ++k) {
    engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(k), line->transform());
    point->transform()->SetLocalPosition({points[k].x, 0, points[k].z});
    out.push_back(point->transform());
  }
  return out;
}

// Reads world positions, not local ones, so the parent's placement is included; the height is set
// to 0 for steering on the floor.
std::vector<engine::Vector3> FloorPoints(const std::vector<engine::Transform*>& points) {
  std::vector<engine::Vector3> out;
  out.reserve(points.size());
  for (engine::Transform* point : points) {
    const engine::Vector3 at = point->position();
    out.push_back({at.x, 0, at.z});
  }
  return out;
}

}  // namespace

engine::Transform* RacingTrackStartingPoint::GetPlayerPos(int playerIndex) const {
  // This check must come first, as the fallback below takes the front element, which an empty list
  // lacks. With four seats, 1 gives index 0, 4 gives index 3, and 0 or 5 gives index 0.
  if (playerTf.empty()) return nullptr;
  if (playerIndex < 1 || playerIndex > static_cast<int>(playerTf.size())) return playerTf.front();
  return playerTf[static_cast<size_t>(playerIndex - 1)];
}

engine::Transform* RacingTrackMap::GetPlayerPos(int playerIndex) const {
  return startingPoint != nullptr ? startingPoint->GetPlayerPos(playerIndex) : nullptr;
}

RacingTrackMap* RacingTrackMap::Build(const RacingTrack& track, engine::Transform* parent) {
  // A track named Ring becomes "Track_Ring"; one without a name is just "Track".
  engine::GameObject* root = engine::GameObject::Create("Track" + (track.name.empty() ? "" : "_" + track.name), parent);
  const engine::Vector2 h = track.halfSize;
  const float t = track.wallThickness;
  Picture(root->transform(), "track_floor", {2 * h.x, 2 * h.y}, kFloorOrder);
  // The outer walls, the long ones over the corners.
  Wall(root->transform(), {-(h.x + t / 2), 0}, {t, 2 * (h.y + t)}, "track_wall");
  // Wall centres lie half a thickness outside the floor, so the inner faces stand exactly on its
  // edge. With a half size of 20 by 36 and thickness 2, the side walls are centred at x -21 and 21
  // and are 76 long, while the end walls, 40 long, fit between them without overlapping.
  Wall(root->transform(), {h.x + t / 2, 0}, {t, 2 * (h.y + t)}, "track_wall");
  Wall(root->transform(), {0, h.y + t / 2}, {2 * h.x, t}, "track_wall");
  Wall(root->transform(), {0, -(h.y + t / 2)}, {2 * h.x, t}, "track_wall");
  for (const RacingTrack::Box& box : track.walls) Wall(root->transform(), box.center, box.size, "track_island");

  engine::GameObject* finish = engine::GameObject::Create(finishLineName, root->transform());
  finish->transform()->SetLocalPosition({track.finishLine.position.x, 0, track.finishLine.position.z});
  // The trigger and its picture, a child, turn together; the trigger's forward then gives the
  // racing way.
  finish->transform()->SetLocalRotation(engine::Quat::Euler(0, track.finishLine.yaw, 0));
  auto* trigger = finish->AddComponent<engine::BoxCollider>();
  // The size's y is the depth along the racing way. The picture below keeps a depth of 1.2
  // whatever the trigger's depth is.
  trigger->SetSize({track.finishLine.size.x, kHeight, track.finishLine.size.y});
  // As a trigger it reports cars passing through instead of blocking them.
  trigger->SetIsTrigger(true);
  Picture(finish->transform(), "finish_line", {track.finishLine.size.x, 1.2f}, kLineOrder);

  auto* map = root->AddComponent<RacingTrackMap>();
  map->runLaps = track.runLaps;
  map->finishLine = finish->transform();
  map->fieldHalfSize = track.FieldHalfSize();
  engine::GameObject* starts = engine::GameObject::Create("StartingPoint", root->transform());
  map->startingPoint = starts->AddComponent<RacingTrackStartingPoint>();
  for (int seat = 1; seat <= track.starts.count(); ++seat) {
    engine::GameObject* point = engine::GameObject::Create("Seat" + std::to_string(seat), starts->transform());
    point->transform()->SetLocalPosition(track.starts.Position(seat));
    point->transform()->SetLocalRotation(track.starts.Rotation(seat));
    // Seats are added in rising order, so seat n lands at index n - 1, which GetPlayerPos relies
    // on.
    map->startingPoint->playerTf.push_back(point->transform());
  }
  map->aiThroughPoints = Points(root->transform(), "AIThroughPoints", track.mainLine);
  map->easyAIThroughPoints = Points(root->transform(), "EasyAIThroughPoints", track.easyLine);
  // Taken after all transforms are placed; changing a waypoint's transform later does not change
  // these copies.
  map->aiLine = FloorPoints(map->aiThroughPoints);
  map->easyAILine = FloorPoints(map->easyAIThroughPoints);
  return map;
}

}  // namespace Vorn::Main

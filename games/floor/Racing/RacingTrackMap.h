#pragma once
// The placed track of a race: a child of the manager built from a RacingTrack (its floor, outer
// and inner walls, the "FinishLine" trigger, the start transforms and the two waypoint lines).
// RacingTrackMap is the component on its root through which the manager and the cars read it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

struct RacingTrack;

enum class AIThroughPointsType { Easy = 0, Hard = 1 };

// The start transforms, one per seat.
class RacingTrackStartingPoint : public engine::Behaviour {
 public:
  // Seat playerIndex's transform; the first one for a seat below 1 or beyond the list (none when
  // the list is empty).
  engine::Transform* GetPlayerPos(int playerIndex) const;

  std::vector<engine::Transform*> playerTf;
};

class RacingTrackMap : public engine::Behaviour {
 public:
  static constexpr const char* finishLineName = "FinishLine";
  static constexpr const char* wallName = "wall";

  // Builds the track's object under `parent`.
  static RacingTrackMap* Build(const RacingTrack& track, engine::Transform* parent);

  int RunLaps() const { return runLaps; }
  engine::Transform* GetPlayerPos(int playerIndex) const;
  // The main line for Hard, the easy line for Easy.
  const std::vector<engine::Transform*>& GetAIThroughPoints(AIThroughPointsType type) const {
    return type == AIThroughPointsType::Hard ? aiThroughPoints : easyAIThroughPoints;
  }
  // The same lines as points on the floor (world x, 0, z), taken once the track is placed: the
  // computer cars read them every frame.
  const std::vector<engine::Vector3>& GetAILine(AIThroughPointsType type) const {
    return type == AIThroughPointsType::Hard ? aiLine : easyAILine;
  }

  int runLaps = 1;
  RacingTrackStartingPoint* startingPoint = nullptr;
  std::vector<engine::Transform*> aiThroughPoints;
  std::vector<engine::Transform*> easyAIThroughPoints;
  std::vector<engine::Vector3> aiLine;
  std::vector<engine::Vector3> easyAILine;
  engine::Transform* finishLine = nullptr;
  int id = 0;  // the track's index among the manager's tracks
  // The floor and outer walls (world x, z), for the camera's fit.
  engine::Vector2 fieldHalfSize{0, 0};
};

}  // namespace Vorn::Main

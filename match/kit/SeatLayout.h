#pragma once
// Where each seat's piece of a game stands and which way it faces at the start, as the game's
// tuning gives them: seat 1 first, each a position in the scene and a yaw in degrees about the
// vertical axis (0 faces +z, screen up in a game seen from above; 90 faces +x). A game says how
// many seats its layout needs at least (two kings, four slappers); a tuning file with fewer is
// refused as a whole, like any malformed member.
//
//   SeatLayout seats{4, {{{1.6f, 0, -1.2f}, -90}, ...}};     // in the tuning struct, the defaults
//   seats.Read(r, "seats");                                 // in its Read(TuningReader&)
//   data->SetPosition(seats.Position(seat));
//   data->SetRotation(seats.Rotation(seat));
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class TuningReader;

class SeatLayout {
 public:
  struct Seat {
    engine::Vector3 position{0, 0, 0};
    float yaw = 0;  // degrees
  };

  SeatLayout() = default;
  SeatLayout(size_t minimumCount, std::vector<Seat> seats) : seats_(std::move(seats)), minimumCount_(minimumCount) {}

  // Reads a list of {"position": [x, y, z], "yaw": degrees} (yaw optional, 0) over these seats.
  void Read(TuningReader& reader, const char* key);

  int count() const { return static_cast<int>(seats_.size()); }
  size_t minimumCount() const { return minimumCount_; }
  bool Has(int seat) const { return seat >= 1 && seat <= count(); }
  // The seat's position and facing; the origin and yaw 0 for a seat beyond the list.
  engine::Vector3 Position(int seat) const;
  float Yaw(int seat) const;
  engine::Quaternion Rotation(int seat) const;
  const std::vector<Seat>& seats() const { return seats_; }

  // The yaw that faces `to` from `from` on the ground plane (degrees in (-180, 180]).
  static float YawTowards(engine::Vector3 from, engine::Vector3 to);

 private:
  std::vector<Seat> seats_;
  size_t minimumCount_ = 1;
};

}  // namespace Vorn::Main

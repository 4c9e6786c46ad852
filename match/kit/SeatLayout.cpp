/*
 * Holds seat poses that tuning can replace as one list, and answers lookups by seat number with a
 * zero pose as the fallback.
 */
#include "match/kit/SeatLayout.h"

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

void SeatLayout::Read(TuningReader& reader, const char* key) {
  // Starts from the current seats, so an absent key leaves them in place and they still face the
  // minimum count below.
  std::vector<Seat> read = seats_;
  reader.List<Seat>(
      key, read,
      [](TuningReader& item, Seat& seat) {
        item.Require("position");
        item.Vector("position", seat.position, -1000, 1000);
        item.Number("yaw", seat.yaw, -360, 360);
      },
      16);
  if (!reader.ok()) return;
  if (read.size() < minimumCount_) {
    reader.Reject(key, "needs at least " + std::to_string(minimumCount_) + " seats");
    return;
  }
  seats_ = std::move(read);
}

engine::Vector3 SeatLayout::Position(int seat) const {
  return Has(seat) ? seats_[static_cast<size_t>(seat - 1)].position : engine::Vector3(0, 0, 0);
}

float SeatLayout::Yaw(int seat) const { return Has(seat) ? seats_[static_cast<size_t>(seat - 1)].yaw : 0.0f; }

engine::Quaternion SeatLayout::Rotation(int seat) const { return engine::Quat::Euler(0, Yaw(seat), 0); }

float SeatLayout::YawTowards(engine::Vector3 from, engine::Vector3 to) {
  // x comes first so that 0 is +z: from the origin to (1, 0, 0) this is atan2(1, 0), or 90
  // degrees.
  return std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::Rad2Deg;
}

}  // namespace Vorn::Main

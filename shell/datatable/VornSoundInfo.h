#pragma once
// Row of the table "SoundInfo". A sound id: asset, volume, music or effect, priority and loop flag.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornSoundInfo : public VornDataRow {
 public:
  std::string AssetName;
  float Volume = 0.0f;
  int Type = 0;
  int Priority = 0;
  bool Loop = false;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main

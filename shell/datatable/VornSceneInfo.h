#pragma once
// Row of the table "SceneInfo". A scene's asset name and background music.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornSceneInfo : public VornDataRow {
 public:
  std::string AssetName;
  int BackgroundMusicId = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main

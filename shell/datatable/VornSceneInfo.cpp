/*
 * Ties cells 1, 3 and 4 to fields; the music is held as a number.
 */
#include "shell/datatable/VornSceneInfo.h"

namespace Vorn::Main {

void VornSceneInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(3, "AssetName", AssetName);
  fields.Int(4, "BackgroundMusicId", BackgroundMusicId);
}

}  // namespace Vorn::Main

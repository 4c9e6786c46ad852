/*
 * Ties cells 1 to 9 to the id, three texts and five lists under ParseEvery. PrizeAmount is the one
 * float list. Each list is read from its own cell, separately from the others.
 */
#include "shell/datatable/VornLocalMissionInfo.h"

namespace Vorn::Main {

void VornLocalMissionInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(2, "MissionId", MissionId);
  fields.Text(3, "MissionName", MissionName);
  fields.Text(4, "AssetName", AssetName);
  fields.IntList(5, "Frequency", Frequency, ListPieces::ParseEvery);
  fields.IntList(6, "FrequencyType", FrequencyType, ListPieces::ParseEvery);
  fields.FloatList(7, "PrizeAmount", PrizeAmount, ListPieces::ParseEvery);
  fields.IntList(8, "PrizeType", PrizeType, ListPieces::ParseEvery);
  fields.IntList(9, "RewardType", RewardType, ListPieces::ParseEvery);
}

}  // namespace Vorn::Main

/*
 * Ties cells 1 to 13, without a gap, to the row's fields. Model and Times are both integer lists
 * under SkipEmpty, while in VornDailyTaskInfo the field Times is a single integer.
 */
#include "shell/datatable/VornAchievementInfo.h"

namespace Vorn::Main {

void VornAchievementInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(2, "Game", Game);
  fields.Int(3, "Index", Index);
  fields.Int(4, "Achievement", Achievement);
  fields.Text(5, "Name", Name);
  fields.Text(6, "Text", Text);
  fields.IntList(7, "Model", Model, ListPieces::SkipEmpty);
  fields.Int(8, "Difficulty", Difficulty);
  fields.IntList(9, "Times", Times, ListPieces::SkipEmpty);
  fields.Int(10, "Value", Value);
  fields.Int(11, "Reward", Reward);
  fields.Int(12, "Type", Type);
  fields.Int(13, "Gain", Gain);
}

}  // namespace Vorn::Main

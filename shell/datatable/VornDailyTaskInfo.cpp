/*
 * Ties cells 1 to 10, without a gap, to the row's fields. Model is the one list; Times and Value
 * are single integers.
 */
#include "shell/datatable/VornDailyTaskInfo.h"

namespace Vorn::Main {

void VornDailyTaskInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(2, "Game", Game);
  fields.Int(3, "Mission", Mission);
  fields.Text(4, "Name", Name);
  fields.Text(5, "Text", Text);
  fields.IntList(6, "Model", Model, ListPieces::SkipEmpty);
  fields.Int(7, "Difficulty", Difficulty);
  fields.Int(8, "Times", Times);
  fields.Int(9, "Value", Value);
  fields.Int(10, "Reward", Reward);
}

}  // namespace Vorn::Main

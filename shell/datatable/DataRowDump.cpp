/*
 * Renders a row as name=value pairs in column order: each typed call formats its value and hands
 * it to Add, which gathers them in one string. Values are only read here, though the shared
 * interface passes them by mutable reference.
 */
#include "shell/datatable/DataRowDump.h"

namespace Vorn::Main {

void DataRowDump::Add(const char* name, const std::string& value) {
  if (!text_.empty()) text_ += ' ';
  text_ += name;
  text_ += '=';
  text_ += value;
}

void DataRowDump::Int(int, const char* name, int32_t& value) { Add(name, std::to_string(value)); }
void DataRowDump::Real(int, const char* name, float& value) { Add(name, DataRowCodec::RealText(value)); }
void DataRowDump::Double(int, const char* name, double& value) { Add(name, DataRowCodec::DoubleText(value)); }
void DataRowDump::Flag(int, const char* name, bool& value) { Add(name, value ? "True" : "False"); }
void DataRowDump::Text(int, const char* name, std::string& value) { Add(name, "\"" + value + "\""); }
void DataRowDump::IntList(int, const char* name, std::vector<int32_t>& value, ListPieces) {
  Add(name, "[" + DataRowCodec::JoinIntList(value) + "]");
}
void DataRowDump::FloatList(int, const char* name, std::vector<float>& value, ListPieces) {
  Add(name, "[" + DataRowCodec::JoinFloatList(value) + "]");
}
void DataRowDump::TextList(int, const char* name, std::vector<std::string>& value) {
  std::string joined;
  // Each piece has its own quotes, so an empty list shows as [] and a list holding one empty text
  // as [""].
  for (size_t i = 0; i < value.size(); ++i) joined += (i ? ",\"" : "\"") + value[i] + "\"";
  Add(name, "[" + joined + "]");
}

}  // namespace Vorn::Main

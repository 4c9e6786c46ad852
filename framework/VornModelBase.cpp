/*
 * Provides the fallback row parsers, whose false result tells the caller that no row was read, and
 * the error line that Create logs for bad JSON.
 */
#include "framework/VornModelBase.h"

#include "engine/core/Log.h"
#include "framework/VornDebug.h"

namespace Vorn {

bool VornModelBase::ParseDataRow(const std::string&, const std::any&) {
  engine::Log::Warning("Not implemented ParseDataRow(string dataRowString, object userData).");
  return false;
}

bool VornModelBase::ParseDataRow(const std::vector<uint8_t>&, int, int, const std::any&) {
  engine::Log::Warning(
      "Not implemented ParseDataRow(byte[] dataRowBytes, int startIndex, int length, object userData).");
  return false;
}

void VornModelBase::LogMalformed(const char* where, const std::string& text) {
  // Only the size is logged, which keeps the content of the text out of the log.
  VornDebug::Error(std::string(where) + ": the text is not a JSON object (" + std::to_string(text.size()) + " bytes).");
}

}  // namespace Vorn

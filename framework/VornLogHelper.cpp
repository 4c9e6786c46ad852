#include "framework/VornLogHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "framework/EnginePathExtension.h"
#include "framework/GameEntryBase.h"
#include "framework/VornApplication.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornString.h"

namespace Vorn {

std::unique_ptr<std::ofstream> VornLogHelper::mLocalWriter;
std::string VornLogHelper::mLocalPath;
int VornLogHelper::mHookId = 0;
bool VornLogHelper::mReporting = false;
VornLogHelper::DebugFlagSource VornLogHelper::mIsDebug;
VornLogHelper::ExceptionReporter VornLogHelper::mReporter;

namespace {

bool IsLocalWriterOn() { return GameEntryBase::VornConfig != nullptr && GameEntryBase::VornConfig->IsLogLocalWriter(); }

// Lower case without '_' and without the member prefix "m"/"m_" ("mOpenId" -> "openid").
std::string NormalKey(const std::string& key) {
  std::string k = key;
  if (k.size() > 2 && k[0] == 'm' && k[1] == '_') k = k.substr(2);
  else if (k.size() > 1 && k[0] == 'm' && std::isupper(static_cast<unsigned char>(k[1]))) k = k.substr(1);
  std::string out;
  for (char c : k)
    if (c != '_' && c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsPersonalKey(const std::string& key) {
  static const std::unordered_set<std::string> keys = {
      "username", "nickname", "displayname", "playername", "realname", "userid", "uid", "openid",
      "openiduniqueidentifier", "unionid", "accountid", "account", "playerid", "gameplayerid", "deviceid",
      "deviceuniqueidentifier", "email", "phone", "password", "logincode", "authcode", "serverauthcode",
      "token", "accesstoken", "idtoken", "refreshtoken", "sessionid", "sessionkey", "receipt",
      "purchasetoken", "purchasedata", "orderid", "transactionid", "signature"};
  return keys.count(NormalKey(key)) > 0;
}

bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// Index just past the JSON string that starts with the quote at `i`, or npos when unterminated.
size_t SkipString(const std::string& s, size_t i) {
  for (size_t j = i + 1; j < s.size(); ++j) {
    if (s[j] == '\\') {
      ++j;
      continue;
    }
    if (s[j] == '"') return j + 1;
  }
  return std::string::npos;
}

std::string MaskJsonMembers(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '"') {
      out += s[i++];
      continue;
    }
    size_t end = SkipString(s, i);
    if (end == std::string::npos) {
      out.append(s, i, std::string::npos);
      break;
    }
    std::string key = s.substr(i + 1, end - i - 2);
    out.append(s, i, end - i);
    i = end;
    size_t j = i;
    while (j < s.size() && s[j] == ' ') ++j;
    if (j >= s.size() || s[j] != ':' || !IsPersonalKey(key)) continue;
    ++j;
    while (j < s.size() && s[j] == ' ') ++j;
    out.append(s, i, j - i);
    i = j;
    if (i < s.size() && s[i] == '"') {
      size_t vend = SkipString(s, i);
      if (vend == std::string::npos) vend = s.size();
      out += "\"***\"";
      i = vend;
    } else {
      size_t vend = i;
      while (vend < s.size() && (std::isalnum(static_cast<unsigned char>(s[vend])) || s[vend] == '-' ||
                                 s[vend] == '.' || s[vend] == '+'))
        ++vend;
      if (vend > i) {
        out += "***";
        i = vend;
      }
    }
  }
  return out;
}

std::string MaskFormFields(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (!IsKeyChar(s[i]) || (i > 0 && IsKeyChar(s[i - 1]))) {
      out += s[i++];
      continue;
    }
    size_t k = i;
    while (k < s.size() && IsKeyChar(s[k])) ++k;
    out.append(s, i, k - i);
    if (k < s.size() && s[k] == '=' && IsPersonalKey(s.substr(i, k - i))) {
      out += '=';
      size_t v = k + 1;
      while (v < s.size() && !std::isspace(static_cast<unsigned char>(s[v])) && s[v] != '&' && s[v] != ',' &&
             s[v] != ';' && s[v] != '"' && s[v] != '\'' && s[v] != '}' && s[v] != ')')
        ++v;
      if (v > k + 1) out += "***";
      i = v;
    } else {
      i = k;
    }
  }
  return out;
}

}  // namespace

void VornLogHelper::SetPlatformBridge(DebugFlagSource isDebug, ExceptionReporter recordCustomException) {
  mIsDebug = std::move(isDebug);
  mReporter = std::move(recordCustomException);
}

bool VornLogHelper::PlatformIsDebug() { return mIsDebug && mIsDebug(); }

std::string VornLogHelper::MaskPersonalData(const std::string& text) {
  if (text.find('"') == std::string::npos && text.find('=') == std::string::npos) return text;
  return MaskFormFields(MaskJsonMembers(text));
}

void VornLogHelper::LogMessageReceived() {
  if (IsLocalWriterOn() && !mLocalWriter) InitFileStream();
  if (mHookId != 0) return;
  mHookId = engine::Log::Subscribe([](engine::LogLevel level, const std::string& message, const std::string& stack) {
    OnLog(static_cast<int>(level), message, stack);
  });
}

bool VornLogHelper::InitFileStream() {
  engine::DateTime now = engine::Clock::LocalNow();
  std::string fileName = VornApplication::productName() + "_Log_" +
                         fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", now.year, now.month, now.day, now.hour,
                                     now.minute, now.second) +
                         ".txt";
  std::string folder = EnginePathExtension::Combine({VornApplication::GetPersistentDataPath(), "Logs"});
  std::string path = EnginePathExtension::Combine({folder, fileName});
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  auto writer = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!writer->is_open()) return false;
  mLocalWriter = std::move(writer);
  mLocalPath = path;
  return true;
}

void VornLogHelper::Shutdown() {
  if (mHookId != 0) engine::Log::Unsubscribe(mHookId);
  mHookId = 0;
  mLocalWriter.reset();
  mLocalPath.clear();
}

void VornLogHelper::OnLog(int level, const std::string& message, const std::string& stackTrace) {
  auto lv = static_cast<engine::LogLevel>(level);
  if ((lv == engine::LogLevel::Error || lv == engine::LogLevel::Exception) && GameEntryBase::Platform != nullptr &&
      mReporter && !mReporting) {
    // The report may log an error itself; that line is not forwarded again.
    mReporting = true;
    auto [name, reason] = VornString::GetMessageParts(message);
    mReporter(name, reason, stackTrace);
    mReporting = false;
  }
  if (IsLocalWriterOn() && mLocalWriter) {
    *mLocalWriter << MaskPersonalData(message) << '\n' << MaskPersonalData(stackTrace) << '\n';
    mLocalWriter->flush();
    if (!*mLocalWriter) mLocalWriter->clear();  // a failed write is dropped, logging goes on
  }
}

}  // namespace Vorn

#pragma once
// The framework's logger. Every line is tagged "[Vorn] " and carries the stack trace when one is
// given. Only Error always writes; the other calls write while the debug switch is on.
#include <string>

#include "framework/VornString.h"

namespace Vorn {

class VornDebug {
 public:
  using Arg = VornString::Arg;

  static void Error(const std::string& message, const std::string& stackTrace = "");
  static void LogE(const std::string& message, const std::string& stackTrace = "");
  static void LogEST(const std::string& stackTrace, const std::string& format, const Arg& a = {}, const Arg& b = {},
                     const Arg& c = {});
  static void LogWarning(const std::string& message, const std::string& stackTrace = "");
  // Written at the info level, like the other gated calls.
  static void LogError(const std::string& message, const std::string& stackTrace = "");
  // `colorStr` is accepted for the callers' sake; lines carry no colour.
  static void Log(const std::string& message, const std::string& colorStr = "", const std::string& stackTrace = "");
  static void Info(const std::string& message, const std::string& colorStr, const std::string& stackTrace);
  // "tag=message".
  static void Info(const std::string& tag, const std::string& message);
  static void Info(const std::string& message) { Info(message, "", ""); }
  static void LogD(const std::string& format, const Arg& a = {}, const Arg& b = {}, const Arg& c = {},
                   const Arg& d = {});
  static void LogI(const std::string& format, const Arg& a = {}, const Arg& b = {}, const Arg& c = {},
                   const Arg& d = {});
  static void LogDR(const std::string& format, const Arg& a = {}, const Arg& b = {}, const Arg& c = {},
                    const Arg& d = {});

  // On when the configuration and platform components are registered and either the custom flag
  // "ShowAllLog" or the platform's debug flag is set.
  static bool IsDeBug();
  // Formats with as many arguments as are present from the first on (a..d, c..d, a..b, a).
  static std::string GetMessage(const std::string& format, const Arg& a = {}, const Arg& b = {}, const Arg& c = {},
                                const Arg& d = {});
  // "\n" followed by the stack trace ("\n" alone when there is none).
  static void OutLogMessage(const std::string& stackTrace, std::string& text);
  // "[Vorn] {message} \n {\n + stackTrace}", with personal data masked.
  static std::string StandardLine(const std::string& message, const std::string& stackTrace);
};

}  // namespace Vorn

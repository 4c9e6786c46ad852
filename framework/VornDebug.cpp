/*
 * Turns log calls into tagged, masked lines for the engine log. A gated call asks IsDeBug first,
 * then builds its message, through GetMessage when it takes a format, and hands it to Write, which
 * gets the finished line from StandardLine. Error skips the gate. No state is kept here: the
 * switch is read from the registered components at each call, so a change takes effect with the
 * next line.
 */
#include "framework/VornDebug.h"

#include "engine/core/Log.h"
#include "framework/GameEntryBase.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornLogHelper.h"

namespace Vorn {

namespace {

// Does not test the debug switch; the caller decides that first.
void Write(engine::LogLevel level, const std::string& message, const std::string& stackTrace) {
  engine::Log::Write(level, VornDebug::StandardLine(message, stackTrace));
}

}  // namespace

std::string VornDebug::StandardLine(const std::string& message, const std::string& stackTrace) {
  std::string stack;
  // With message "a" and trace "b", stack becomes "\nb" and, if masking alters nothing, the line
  // is "[Vorn] a \n \nb".
  OutLogMessage(stackTrace, stack);
  // Built without the formatter so that braces inside the message stay as they are.
  return "[Vorn] " + VornLogHelper::MaskPersonalData(message) + " \n " + VornLogHelper::MaskPersonalData(stack);
}

void VornDebug::OutLogMessage(const std::string& stackTrace, std::string& text) { text = "\n" + stackTrace; }

bool VornDebug::IsDeBug() {
  // Both pointers are tested before either flag is read, so gated calls made before registration
  // are dropped.
  if (GameEntryBase::VornConfig == nullptr || GameEntryBase::Platform == nullptr) return false;
  return GameEntryBase::VornConfig->CustomBool("ShowAllLog") || VornLogHelper::PlatformIsDebug();
}

std::string VornDebug::GetMessage(const std::string& format, const Arg& a, const Arg& b, const Arg& c, const Arg& d) {
  // Arguments count only up to the first null one: with a and c set but b null, only a is passed.
  // With a null, the format comes back untouched, braces included.
  if (!a.IsNull() && !b.IsNull() && !c.IsNull() && !d.IsNull()) return VornString::Format(format, {a, b, c, d});
  if (!a.IsNull() && !b.IsNull() && !c.IsNull()) return VornString::Format(format, {a, b, c});
  if (!a.IsNull() && !b.IsNull()) return VornString::Format(format, {a, b});
  if (!a.IsNull()) return VornString::Format(format, {a});
  return format;
}

void VornDebug::Error(const std::string& message, const std::string& stackTrace) {
  Write(engine::LogLevel::Error, message, stackTrace);
}

void VornDebug::LogE(const std::string& message, const std::string& stackTrace) {
  if (IsDeBug()) Write(engine::LogLevel::Error, message, stackTrace);
}

void VornDebug::LogEST(const std::string& stackTrace, const std::string& format, const Arg& a, const Arg& b,
                       const Arg& c) {
  // The fourth argument is null, so at most three are formatted.
  if (IsDeBug()) Write(engine::LogLevel::Error, GetMessage(format, a, b, c, {}), stackTrace);
}

void VornDebug::LogWarning(const std::string& message, const std::string& stackTrace) {
  if (IsDeBug()) Write(engine::LogLevel::Warning, message, stackTrace);
}

void VornDebug::LogError(const std::string& message, const std::string& stackTrace) {
  if (IsDeBug()) Write(engine::LogLevel::Info, message, stackTrace);
}

void VornDebug::Log(const std::string& message, const std::string&, const std::string& stackTrace) {
  if (IsDeBug()) Write(engine::LogLevel::Info, message, stackTrace);
}

void VornDebug::Info(const std::string& message, const std::string&, const std::string& stackTrace) {
  if (IsDeBug()) Write(engine::LogLevel::Info, message, stackTrace);
}

void VornDebug::Info(const std::string& tag, const std::string& message) {
  if (IsDeBug()) Write(engine::LogLevel::Info, VornString::Format("{0}={1}", tag, message), "");
}

void VornDebug::LogD(const std::string& format, const Arg& a, const Arg& b, const Arg& c, const Arg& d) {
  // Formatting comes after the gate, so that work is skipped while the switch is off.
  if (IsDeBug()) Write(engine::LogLevel::Info, GetMessage(format, a, b, c, d), "");
}

void VornDebug::LogI(const std::string& format, const Arg& a, const Arg& b, const Arg& c, const Arg& d) {
  if (IsDeBug()) Write(engine::LogLevel::Info, GetMessage(format, a, b, c, d), "");
}

void VornDebug::LogDR(const std::string& format, const Arg& a, const Arg& b, const Arg& c, const Arg& d) {
  if (IsDeBug()) Write(engine::LogLevel::Info, GetMessage(format, a, b, c, d), "");
}

}  // namespace Vorn

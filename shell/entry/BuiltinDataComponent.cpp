/*
 * Turns built-in texts into usable data: build and version information through JSON, the default
 * dictionary through the localization component. A missing or empty text is logged and skipped, so
 * the getters can return null.
 */
#include "shell/entry/BuiltinDataComponent.h"

#include "engine/app/LocalizationComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "framework/VornJson.h"

namespace Vorn::Main {

void BuiltinDataComponent::InitBuildInfo() {
  if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->empty()) {
    Vorn::VornDebug::Info("Build info can not be found or empty.");
    return;
  }
  // Parsing goes into a local object, so a failed parse leaves an earlier m_BuildInfo untouched.
  auto info = std::make_unique<Vorn::BuildInfo>();
  if (!Vorn::VornJson::FromJson(*m_BuildInfoTextAsset, *info, Vorn::VornJsonMode::FieldMapping)) {
    Vorn::VornDebug::LogWarning("Parse build info failure.");
    return;
  }
  m_BuildInfo = std::move(info);
  auto version = std::make_unique<Main::VersionInfo>();
  // Reached only once the build information has parsed; a failure here keeps that result and
  // leaves mVersionInfo as it was.
  if (mAndroidBuildInfoTextAsset &&
      Vorn::VornJson::FromJson(*mAndroidBuildInfoTextAsset, *version, Vorn::VornJsonMode::ObjectMapper)) {
    mVersionInfo = std::move(version);
  } else {
    Vorn::VornDebug::LogWarning("Parse build info failure.");
  }
}

void BuiltinDataComponent::InitDefaultDictionary() {
  if (!m_DefaultDictionaryTextAsset || m_DefaultDictionaryTextAsset->empty()) {
    Vorn::VornDebug::Info("Default dictionary can not be found or empty.");
    return;
  }
  if (!GameEntryBase::Localization || !GameEntryBase::Localization->ParseData(*m_DefaultDictionaryTextAsset))
    Vorn::VornDebug::LogWarning("Parse default dictionary failure.");
}

}  // namespace Vorn::Main

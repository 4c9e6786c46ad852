#pragma once
// Data built into the application: the build information, the built-in version information and
// the default dictionary (the texts needed before the dictionaries load).
#include <memory>
#include <optional>
#include <string>

#include "engine/app/FrameworkComponent.h"
#include "framework/BuildInfo.h"
#include "shell/procedure/VersionInfo.h"

namespace Vorn::Main {

class BuiltinDataComponent : public engine::FrameworkComponent {
 public:
  // Text assets as set in the scene (none: missing).
  std::optional<std::string> m_BuildInfoTextAsset;
  std::optional<std::string> m_DefaultDictionaryTextAsset;
  std::optional<std::string> mWinBuildInfoTextAsset;
  std::optional<std::string> mIosBuildInfoTextAsset;
  std::optional<std::string> mAndroidBuildInfoTextAsset;

  const Vorn::BuildInfo* BuildInfo() const { return m_BuildInfo.get(); }
  // The version check keeps the server's build information here.
  void SetBuildInfo(const Vorn::BuildInfo& info) { m_BuildInfo = std::make_unique<Vorn::BuildInfo>(info); }
  const Main::VersionInfo* VersionInfo() const { return mVersionInfo.get(); }

  void InitBuildInfo();
  void InitDefaultDictionary();

 private:
  std::unique_ptr<Vorn::BuildInfo> m_BuildInfo;
  std::unique_ptr<Main::VersionInfo> mVersionInfo;
};

}  // namespace Vorn::Main

#pragma once
// The version check: in package mode it only prepares the local resources; otherwise it asks the
// game server for the build information ("hotter"), fetches the version information from the
// check-version address it names, brings the resource version list up to date and hands over to
// the resource update. A forced game update opens the store page and stops here. Each network
// step is tried four times, then a retry dialog starts it again. A reply beyond the command
// protocol's reply limit is refused unread, and an address the server hands out is used only
// when it is an http or https address.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/EventSubscriptions.h"
#include "framework/BuildInfo.h"
#include "framework/platform/PlatformEnvironment.h"
#include "shell/procedure/ProcedureBase.h"
#include "shell/procedure/VersionInfo.h"

namespace engine {
class WebRequestFailureEventArgs;
class WebRequestSuccessEventArgs;
}  // namespace engine

namespace Vorn::Main {

class ProcedureCheckVersion : public ProcedureBase {
 public:
  enum class RuntimePlatform { Other, Android, IOS };
  // The platform the program runs on (desktop unless set).
  static inline RuntimePlatform CurrentPlatform = RuntimePlatform::Other;
  // The platform's address opener (the program's; nothing opens without one).
  static inline std::function<void(const std::string& url)> OpenURL;

  static constexpr int MaxRetryTime = 3;
  static inline std::string mCurResVersion;

  bool UseNativeDialog() const override { return true; }
  void OnEnter(engine::ProcedureFsm& procedureOwner) override;
  void OnLeave(engine::ProcedureFsm& procedureOwner, bool isShutdown) override;
  std::string Name() const override { return "ProcedureCheckVersion"; }

  // "{0}_{1}_{2}_{3}" of the three parts of the version name and the resource version; empty
  // when the name does not have exactly three parts.
  static std::string GetResourceVersionName(const std::string& versionName, int internalResourceVersion);
  // The parts joined with '/' (empty parts left out), back-slashes made forward slashes.
  static std::string CombineUri(const std::string& a, const std::string& b, const std::string& c);
  static std::string PlatformFolder();
  // Only http and https addresses from the server are used.
  static bool IsWebAddress(const std::string& url);

  const Vorn::BuildInfo* BuildInfo() const { return m_BuildInfo.get(); }
  const Main::VersionInfo* VersionInfo() const { return m_VersionInfo.get(); }
  int RetryTime() const { return m_RetryTime; }

  // Dialog texts.
  static constexpr const char* NoNetworkMessage = "联网失败，请检查网络连接";
  static constexpr const char* BuildInfoFailedMessage = "网络错误，获取更新配置失败";
  static constexpr const char* VersionInfoFailedMessage = "网络错误，获取资源配置失败";
  static constexpr const char* VersionListFailedMessage = "网络错误，获取资源列表失败";

 private:
  void CheckNetwork();
  void RequestBuildInfo();
  void OnBuildInfo(bool success, const std::any& param);
  void RequestVersionInfo();
  void OnWebRequestSuccess(const engine::WebRequestSuccessEventArgs& e);
  void OnWebRequestFailure(const engine::WebRequestFailureEventArgs& e);
  void VersionInfoFailed(bool unreadable);
  void CheckVersionList();
  void OnUpdateVersionListSuccess(const std::string& downloadPath, const std::string& downloadUri);
  void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);
  void GotoUpdateApp();
  // Retries the step or, after the last automatic try, offers it through a dialog.
  void RetryOrAsk(const std::function<void()>& step, const char* message, const char* confirm);
  static void ShowDialog(const char* message, const char* confirm, std::function<void()> onConfirm);
  bool IsCurrent() const;

  std::unique_ptr<Vorn::BuildInfo> m_BuildInfo;
  std::unique_ptr<Main::VersionInfo> m_VersionInfo;
  engine::ProcedureFsm* m_procedureOwner = nullptr;
  int m_RetryTime = 0;
  Vorn::PlatformEnvironment::Reachability localNetwork = Vorn::PlatformEnvironment::Reachability::NotReachable;
  // The web requests' answers, while the procedure is current.
  engine::EventSubscriptions subscriptions_;
  // Answers that arrive after the procedure was left are dropped.
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace Vorn::Main

/*
 * Drives a chain of asynchronous steps that ends in ProcedurePreload, ProcedureUpdateResource or a
 * store page. Outside package mode the chain runs from CheckNetwork through RequestBuildInfo and
 * RequestVersionInfo to CheckVersionList, and each reply starts the next step. Failed requests go
 * through RetryOrAsk, which shares one counter that a successful build or version reply resets.
 * Replies can arrive after the procedure was left, so callbacks compare a generation number taken
 * when the request was made, while the web request events check their sender and IsCurrent.
 */
#include "shell/procedure/ProcedureCheckVersion.h"

#include <sstream>
#include <vector>

#include "engine/app/EventComponent.h"
#include "engine/app/ProcedureFsm.h"
#include "engine/app/ResourceComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/net/WebRequestFailureEventArgs.h"
#include "engine/net/WebRequestSuccessEventArgs.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "framework/VornJson.h"
#include "framework/net/CommandProtocol.h"
#include "framework/net/NetData.h"
#include "shell/Constant.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/PlatformComponent.h"
#include "shell/procedure/CommandHandler.h"
#include "shell/procedure/ProcedurePreload.h"
#include "shell/procedure/ProcedureUpdateResource.h"
#include "shell/procedure/UpdateResourceEventArgs.h"
#include "shell/startup/ConfirmForm.h"

namespace Vorn::Main {

namespace {
constexpr const char* kVornVersion = "2021.1";

// Android and iOS use their own address when it is filled in. An empty one, or any other platform,
// falls back to the standalone address, which may itself be empty.
std::string StorePage(const Vorn::BuildInfo& info) {
  using P = ProcedureCheckVersion::RuntimePlatform;
  if (ProcedureCheckVersion::CurrentPlatform == P::Android && !info.mAndroidAppUrl.empty()) return info.mAndroidAppUrl;
  if (ProcedureCheckVersion::CurrentPlatform == P::IOS && !info.mIosAppUrl.empty()) return info.mIosAppUrl;
  return info.mStandaloneAppUrl;
}
}  // namespace

// For example, "1.0.0" with resource version 7 gives "1_0_0_7", while "1.0" has two parts and
// gives an empty text.
std::string ProcedureCheckVersion::GetResourceVersionName(const std::string& versionName, int internalResourceVersion) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(versionName);
  while (std::getline(in, part, '.')) parts.push_back(part);
  // getline reports no empty field after a final dot, so it is added by hand. "1.0.0." thus counts
  // as four parts and is rejected instead of passing as three.
  if (!versionName.empty() && versionName.back() == '.') parts.emplace_back();
  if (parts.size() != 3) return {};
  return parts[0] + "_" + parts[1] + "_" + parts[2] + "_" + std::to_string(internalResourceVersion);
}

std::string ProcedureCheckVersion::CombineUri(const std::string& a, const std::string& b, const std::string& c) {
  std::string out;
  for (const std::string* p : {&a, &b, &c}) {
    if (p->empty()) continue;
    // A trailing back-slash also counts as a separator, because the loop below turns it into '/'.
    // "a\" and "b" therefore become "a/b" and not "a//b".
    if (!out.empty() && out.back() != '/' && out.back() != '\\') out += '/';
    out += *p;
  }
  for (char& ch : out)
    if (ch == '\\') ch = '/';
  return out;
}

std::string ProcedureCheckVersion::PlatformFolder() {
  switch (CurrentPlatform) {
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IOS:
      return "IOS";
    default:
      return "Windows64";
  }
}

bool ProcedureCheckVersion::IsWebAddress(const std::string& url) {
  auto starts = [&](const char* scheme) {
    const std::string s(scheme);
    if (url.size() <= s.size()) return false;
    // The scheme is already lower case, so just the address is converted. The cast is needed
    // because tolower is undefined for negative char values.
    for (size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

// The owner pointer is null before the first OnEnter and is kept after OnLeave, so the state
// machine is asked which procedure is running.
bool ProcedureCheckVersion::IsCurrent() const {
  return m_procedureOwner && m_procedureOwner->CurrentProcedure() == this;
}

void ProcedureCheckVersion::OnEnter(engine::ProcedureFsm& procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  m_procedureOwner = &procedureOwner;
  m_VersionInfo.reset();
  m_RetryTime = 0;
  // Makes callbacks from an earlier stay stale before new requests are made.
  ++*generation_;
  subscriptions_.Add(GameEntry::Event, this, &ProcedureCheckVersion::OnWebRequestSuccess);
  subscriptions_.Add(GameEntry::Event, this, &ProcedureCheckVersion::OnWebRequestFailure);
  // Comes last because it can change the state at once, which needs the owner pointer set above.
  CheckNetwork();
}

// Both kinds of late answer are cut off here: clearing the subscriptions stops the web request
// events, and the new generation number stops the callbacks.
void ProcedureCheckVersion::OnLeave(engine::ProcedureFsm& procedureOwner, bool isShutdown) {
  subscriptions_.Clear();
  ++*generation_;
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

// The form's bool is dropped, so the step runs whichever value the form passes.
void ProcedureCheckVersion::ShowDialog(const char* message, const char* confirm, std::function<void()> onConfirm) {
  ConfirmForm::Show(message, confirm, "取消", true, [onConfirm = std::move(onConfirm)](bool) { onConfirm(); });
}

// Counts failures, not calls. After the first try fails, the counter goes 1, 2, 3 and the step is
// repeated at once each time; the fourth failure resets it to 0 and shows the dialog, whose answer
// begins a new round of four.
void ProcedureCheckVersion::RetryOrAsk(const std::function<void()>& step, const char* message, const char* confirm) {
  if (m_RetryTime < MaxRetryTime) {
    // Raised before the step runs, because a step such as RequestVersionInfo can fail immediately
    // and come back here from inside the call. Counting afterwards would let that recursion go on
    // without end.
    ++m_RetryTime;
    step();
    return;
  }
  m_RetryTime = 0;
  ShowDialog(message, confirm, step);
}

void ProcedureCheckVersion::CheckNetwork() {
  engine::ResourceComponent* resource = GameEntry::Resource;
  // A missing resource component is handled like package mode, so start-up still moves on.
  if (!resource || resource->resourceMode() == engine::ResourceMode::Package) {
    // Package mode: the resources are those packaged with the program; no network at all.
    auto generation = generation_;
    // The callback shares the counter and keeps its own copy of the current value. If it was made
    // at generation 1 and the procedure has since been left, the counter is 2 and the callback
    // does nothing.
    const int mine = *generation;
    auto next = [this, generation, mine] {
      if (*generation == mine && m_procedureOwner) ChangeState<ProcedurePreload>(*m_procedureOwner);
    };
    if (resource) {
      resource->InitResources(next);
    } else {
      next();
    }
    return;
  }
  localNetwork = Vorn::PlatformEnvironment::InternetReachability();
  if (localNetwork == Vorn::PlatformEnvironment::Reachability::NotReachable) {
    // This does not go through RetryOrAsk: without a connection the player is asked straight away
    // and no automatic try is used up.
    ShowDialog(NoNetworkMessage, "重试", [this] { CheckNetwork(); });
    return;
  }
  RequestBuildInfo();
}

void ProcedureCheckVersion::RequestBuildInfo() {
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::UpdateBuildInfo);
  auto generation = generation_;
  const int mine = *generation;
  auto nd = Vorn::NetData::Make(Constant::NetKey::Hotfix, {},
                                [this, generation, mine](Vorn::CallBackStatus status, const std::any& param) {
                                  if (*generation != mine) return;
                                  OnBuildInfo(status == Vorn::CallBackStatus::CALL_SUCCESS, param);
                                });
  nd->UrlStr = CommandHandler::CommonUrl();
  // Instance also installs the handler on first use. Its ExecuteCommand turns the reply text into
  // the BuildInfo object that OnBuildInfo looks for.
  CommandHandler::Instance()->AddCommand(nd);
}

void ProcedureCheckVersion::OnBuildInfo(bool success, const std::any& param) {
  // The pointer form of any_cast gives null instead of throwing when the value has another type,
  // such as reply text that could not be read. That case then joins the failed request below.
  const Vorn::BuildInfo* info = success ? std::any_cast<Vorn::BuildInfo>(&param) : nullptr;
  if (!info) {
    Vorn::VornDebug::LogWarning("获取配置失败");
    RetryOrAsk([this] { RequestBuildInfo(); }, BuildInfoFailedMessage, "重试");
    return;
  }
  // The next step starts with its full number of tries.
  m_RetryTime = 0;
  m_BuildInfo = std::make_unique<Vorn::BuildInfo>(*info);
  if (GameEntry::Setting) GameEntry::Setting->SetInt("ResourceVersion", info->mInternalGameVersion);
  RequestVersionInfo();
}

void ProcedureCheckVersion::RequestVersionInfo() {
  // Without build information the address stays empty, fails the check below and takes the retry
  // path. On Android and iOS a platform address replaces the general one when it is not empty.
  std::string url = m_BuildInfo ? m_BuildInfo->mCheckVersionUrl : std::string();
  if (m_BuildInfo) {
    if (CurrentPlatform == RuntimePlatform::Android && !m_BuildInfo->mCheckVersionAndroidUrl.empty())
      url = m_BuildInfo->mCheckVersionAndroidUrl;
    if (CurrentPlatform == RuntimePlatform::IOS && !m_BuildInfo->mCheckVersionIosUrl.empty())
      url = m_BuildInfo->mCheckVersionIosUrl;
  }
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::UpdateResourceFile);
  if (!IsWebAddress(url) || !GameEntry::WebRequest) {
    // An address the server gave that is not a web address is not followed.
    Vorn::VornDebug::LogWarning("Check version failure, error message 'not a web address: " + url + "'.");
    RetryOrAsk([this] { RequestVersionInfo(); }, VersionInfoFailedMessage, "重试!!");
    return;
  }
  engine::WebRequestInfo request;
  request.url = url;
  // Stored as exactly ProcedureCheckVersion*, since the any_cast in the two event handlers matches
  // no other pointer type.
  request.userData = std::any(this);
  request.maxResponseBytes = Vorn::CommandProtocol::kMaxReplyBytes;  // a larger reply is refused unread
  GameEntry::WebRequest->AddWebRequest(std::move(request));
}

// The event also reports requests made by others, so a reply counts only if it carries this object
// and the procedure is still running.
void ProcedureCheckVersion::OnWebRequestSuccess(const engine::WebRequestSuccessEventArgs& e) {
  const auto* owner = std::any_cast<ProcedureCheckVersion*>(&e.UserData);
  if (!owner || *owner != this || !IsCurrent()) return;
  const std::string body(e.Bytes.begin(), e.Bytes.end());
  auto info = std::make_unique<Main::VersionInfo>();
  // The size is tested before parsing. A missing update address is accepted when the update is
  // forced, because that path never uses it.
  if (body.size() > Vorn::CommandProtocol::kMaxReplyBytes ||
      !Vorn::VornJson::FromJson(body, *info, Vorn::VornJsonMode::ObjectMapper) ||
      (!info->ForceGameUpdate && !IsWebAddress(info->GameUpdateUrl))) {
    Vorn::VornDebug::Error("Parse VersionInfo failure.");
    VersionInfoFailed(true);
    return;
  }
  m_RetryTime = 0;
  m_VersionInfo = std::move(info);
  Vorn::VornDebug::Info("Latest game version is '" + m_VersionInfo->LatestGameVersion + "', local game version is '" +
                        (GameEntry::VornConfig ? GameEntry::VornConfig->VersionName : std::string()) +
                        "', local vorn version is '" + kVornVersion + "'.");
  // The forced update returns before any resource work and changes no state, so the procedure
  // stays current.
  if (m_VersionInfo->ForceGameUpdate) {
    GotoUpdateApp();
    return;
  }
  mCurResVersion = GetResourceVersionName(GameEntry::VornConfig ? GameEntry::VornConfig->VersionName : "",
                                          m_VersionInfo->InternalResourceVersion);
  // The prefix is set before the version list is requested. With version "1.0.0" and resource
  // version 7 on desktop, it is the update address followed by "/1_0_0_7/Windows64".
  if (GameEntry::Resource)
    GameEntry::Resource->SetUpdatePrefixUri(CombineUri(m_VersionInfo->GameUpdateUrl, mCurResVersion, PlatformFolder()));
  CheckVersionList();
}

void ProcedureCheckVersion::OnWebRequestFailure(const engine::WebRequestFailureEventArgs& e) {
  const auto* owner = std::any_cast<ProcedureCheckVersion*>(&e.UserData);
  if (!owner || *owner != this || !IsCurrent()) return;
  Vorn::VornDebug::LogWarning("Check version failure, error message '" + e.ErrorMessage + "'.");
  VersionInfoFailed(false);
}

// Both causes repeat the same request; the flag changes just the label of the dialog's button.
void ProcedureCheckVersion::VersionInfoFailed(bool unreadable) {
  RetryOrAsk([this] { RequestVersionInfo(); }, VersionInfoFailedMessage, unreadable ? "重试" : "重试!!");
}

void ProcedureCheckVersion::CheckVersionList() {
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::CheckResourceFile);
  engine::ResourceComponent* resource = GameEntry::Resource;
  if (!resource || !m_VersionInfo) return;
  // A list that is already up to date needs no download, so the resource update can start
  // directly.
  if (resource->CheckVersionList(m_VersionInfo->InternalResourceVersion) ==
      engine::ResourceComponent::CheckVersionListResult::Updated) {
    ChangeState<ProcedureUpdateResource>(*m_procedureOwner);
    return;
  }
  auto generation = generation_;
  const int mine = *generation;
  engine::ResourceComponent::UpdateVersionListCallbacks callbacks;
  callbacks.success = [this, generation, mine](const std::string& path, const std::string& uri) {
    if (*generation == mine) OnUpdateVersionListSuccess(path, uri);
  };
  callbacks.failure = [this, generation, mine](const std::string& uri, const std::string& error) {
    if (*generation == mine) OnUpdateVersionListFailure(uri, error);
  };
  // Lengths and hash codes for the list and its zipped form come from the version information just
  // received.
  resource->UpdateVersionList(m_VersionInfo->VersionListLength, m_VersionInfo->VersionListHashCode,
                              m_VersionInfo->VersionListZipLength, m_VersionInfo->VersionListZipHashCode,
                              std::move(callbacks));
}

void ProcedureCheckVersion::OnUpdateVersionListSuccess(const std::string&, const std::string& downloadUri) {
  Vorn::VornDebug::Info("Update latest version list from '" + downloadUri + "' success.");
  if (m_procedureOwner) ChangeState<ProcedureUpdateResource>(*m_procedureOwner);
}

void ProcedureCheckVersion::OnUpdateVersionListFailure(const std::string& downloadUri,
                                                       const std::string& errorMessage) {
  Vorn::VornDebug::LogWarning("Update latest version list from '" + downloadUri + "' failure, error message '" +
                              errorMessage + "'.");
  // A storage error is not retried automatically, because repeating the download does not cure the
  // disk. The player is asked at once, and the reset counter gives the next attempt all its tries.
  if (GameEntry::Resource && !GameEntry::Resource->storageError().empty()) {
    m_RetryTime = 0;
    ShowDialog(ProcedureUpdateResource::StorageFailedMessage, "重试", [this] { CheckVersionList(); });
    return;
  }
  RetryOrAsk([this] { CheckVersionList(); }, VersionListFailedMessage, "重试!");
}

void ProcedureCheckVersion::GotoUpdateApp() {
  std::string url = m_BuildInfo ? StorePage(*m_BuildInfo) : std::string();
  // The build information shipped with the program is the fallback when the server's names no
  // store address.
  if (url.empty() && GameEntry::BuiltinData && GameEntry::BuiltinData->BuildInfo())
    url = StorePage(*GameEntry::BuiltinData->BuildInfo());
  if (!IsWebAddress(url)) {
    Vorn::VornDebug::Error("DownloadApp: the store address is not a web address, nothing is opened: " + url);
    return;
  }
  // Calling an empty std::function throws, so a platform that set no opener is skipped.
  if (OpenURL) OpenURL(url);
  Vorn::VornDebug::Error("DownloadApp:" + url);
  if (GameEntry::Platform) GameEntry::Platform->DownloadApp(url);
}

}  // namespace Vorn::Main

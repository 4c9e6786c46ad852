/*
 * Brings the resources up to date before the preload: a check, a question to the player when the
 * download is large, then the group 'Base' and after it 'Music'. The resource component answers
 * through callbacks, while its events keep a byte count per resource that RefreshProgress adds up
 * for the form. Callbacks leave the procedure change to OnUpdate by setting m_UpdateAllComplete.
 * The counter behind generation_ goes up on entering and on leaving, and callbacks compare it with
 * the number they were made under, so answers to an earlier visit are dropped.
 */
#include "shell/procedure/ProcedureUpdateResource.h"

#include "engine/app/BaseComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/app/ResourceUpdateChangedEventArgs.h"
#include "engine/app/ResourceUpdateFailureEventArgs.h"
#include "engine/app/ResourceUpdateStartEventArgs.h"
#include "engine/app/ResourceUpdateSuccessEventArgs.h"
#include "engine/core/GameObject.h"
#include "framework/StringUtils.h"
#include "framework/VornDebug.h"
#include "shell/entry/BuiltinDataComponentGame.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedure/ProcedurePreload.h"
#include "shell/procedure/UpdateResourceEventArgs.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/UpdateResourceForm.h"

namespace Vorn::Main {

void ProcedureUpdateResource::OnEnter(engine::ProcedureFsm& procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  owner_ = &procedureOwner;
  // Gives this visit its own number. If the counter goes from 4 to 5 here, the callbacks remember
  // 5; OnLeave makes it 6, and from then on they do nothing.
  ++*generation_;
  m_UpdateAllComplete = false;
  m_UpdateLengthData.clear();
  subscriptions_.Add(GameEntry::Event, this, &ProcedureUpdateResource::OnResourceUpdateStart);
  subscriptions_.Add(GameEntry::Event, this, &ProcedureUpdateResource::OnResourceUpdateChanged);
  subscriptions_.Add(GameEntry::Event, this, &ProcedureUpdateResource::OnResourceUpdateSuccess);
  subscriptions_.Add(GameEntry::Event, this, &ProcedureUpdateResource::OnResourceUpdateFailure);
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::UpdateResource);
  // With no resource component there is nothing to check, and the next OnUpdate moves on to the
  // preload.
  if (!GameEntry::Resource) {
    m_UpdateAllComplete = true;
    return;
  }
  // The callback takes its own copy of the handle, so it can compare the numbers before it touches
  // this.
  auto generation = generation_;
  const int mine = *generation;
  GameEntry::Resource->CheckResources(
      [this, generation, mine](int moved, int removed, int count, int64_t length, int64_t zipLength) {
        if (*generation == mine) OnCheckResourcesComplete(moved, removed, count, length, zipLength);
      });
}

void ProcedureUpdateResource::OnUpdate(engine::ProcedureFsm& procedureOwner, float elapseSeconds,
                                       float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  if (m_UpdateAllComplete) ChangeState<ProcedurePreload>(procedureOwner);
}

void ProcedureUpdateResource::OnLeave(engine::ProcedureFsm& procedureOwner, bool isShutdown) {
  if (m_UpdateResourceForm) {
    engine::GameObject::Destroy(m_UpdateResourceForm->gameObject());
    // The reset pointer makes StartUpdateResources build a new form on a later visit instead of
    // using the destroyed one.
    m_UpdateResourceForm = nullptr;
  }
  subscriptions_.Clear();
  ++*generation_;
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureUpdateResource::OnCheckResourcesComplete(int, int, int updateCount, int64_t updateTotalLength,
                                                       int64_t updateTotalZipLength) {
  Vorn::VornDebug::Info("Check resources complete, '" + std::to_string(updateCount) +
                        "' resources need to update, zip length is '" + std::to_string(updateTotalZipLength) +
                        "', unzip length is '" + std::to_string(updateTotalLength) + "'.");
  m_UpdateCount = updateCount;
  m_UpdateTotalZipLength = updateTotalZipLength;
  if (updateCount <= 0) {
    m_UpdateAllComplete = true;
    return;
  }
  // A size equal to the limit still starts without a question. Above it nothing is downloaded
  // until the player confirms, and refusing quits the program.
  if (updateTotalZipLength > AskAboveZipLength) {
    ConfirmForm::Show("检测到新版本\n请更新后进行游戏，以获得更加流畅的体验。", "更新", "退出", false,
                      [this, generation = generation_, mine = *generation_](bool confirm) {
                        if (*generation != mine) return;
                        if (confirm) {
                          StartUpdateResources();
                        } else if (GameEntry::Base) {
                          GameEntry::Base->Shutdown(engine::ShutdownType::Quit);
                        }
                      });
    return;
  }
  StartUpdateResources();
}

// Serves the first attempt and the retries alike, so a retry begins with 'Base' again even when
// 'Music' was the group that failed. The form is made on the first call and reused by later ones.
void ProcedureUpdateResource::StartUpdateResources() {
  if (!m_UpdateResourceForm && GameEntry::BuiltinDataGame)
    m_UpdateResourceForm = GameEntry::BuiltinDataGame->MakeUpdateResourceForm();
  Vorn::VornDebug::Info("Start update resource group 'Base' ...");
  auto generation = generation_;
  const int mine = *generation;
  GameEntry::Resource->UpdateResources("Base", [this, generation, mine](const std::string& group, bool result) {
    if (*generation == mine) OnUpdateResourcesComplete(group, result);
  });
}

// Handles the result of both groups: success of 'Base' starts 'Music' with this same method as its
// callback, and success of 'Music' completes the update. A failure leads to a storage dialog, a
// silent retry or a network dialog, tested in that order.
void ProcedureUpdateResource::OnUpdateResourcesComplete(const std::string& groupName, bool result) {
  if (result) {
    if (groupName == "Base") {
      Vorn::VornDebug::Info("Update resource group 'Base' complete with no errors.");
      Vorn::VornDebug::Info("Start update resource group 'Music' ...");
      auto generation = generation_;
      const int mine = *generation;
      GameEntry::Resource->UpdateResources("Music", [this, generation, mine](const std::string& group, bool ok) {
        if (*generation == mine) OnUpdateResourcesComplete(group, ok);
      });
    } else {
      Vorn::VornDebug::Info("Update other resources complete with no errors.");
      m_UpdateAllComplete = true;
    }
    return;
  }
  Vorn::VornDebug::Error(groupName == "Base" ? "Update resource group 'Base' complete with errors."
                                             : "Update other resources complete with errors.");
  // A storage error goes to the player at once, without silent retries. The count returns to 0, so
  // the attempt after the dialog has its full number of them.
  if (GameEntry::Resource && !GameEntry::Resource->storageError().empty()) {
    RetryTime = 0;
    ConfirmForm::Show(StorageFailedMessage, "重试", "取消", true,
                      [this, generation = generation_, mine = *generation_](bool) {
                        if (*generation == mine) StartUpdateResources();
                      });
    return;
  }
  // If MaxRetryTime were 3, counts 0, 1 and 2 would each start another attempt, and the failure
  // that finds the count at 3 would open the dialog.
  if (RetryTime <= MaxRetryTime - 1) {
    ++RetryTime;
    StartUpdateResources();
    return;
  }
  RetryTime = 0;
  ConfirmForm::Show("网络状态不佳", "重试", "取消", true, [this, generation = generation_, mine = *generation_](bool) {
    if (*generation == mine) StartUpdateResources();
  });
}

// Gives null for an unknown name. The pointer leads into the vector, so it must not be kept across
// a push_back or an erase.
ProcedureUpdateResource::UpdateLengthData* ProcedureUpdateResource::Entry(const std::string& name) {
  for (auto& d : m_UpdateLengthData)
    if (d.m_Name == name) return &d;
  return nullptr;
}

void ProcedureUpdateResource::OnResourceUpdateStart(const engine::ResourceUpdateStartEventArgs& e) {
  if (UpdateLengthData* d = Entry(e.Name)) {
    Vorn::VornDebug::LogWarning("Update resource '" + e.Name + "' is invalid.");
    // A name already in the list restarts at 0; a second entry would count its bytes twice.
    d->Length = 0;
    RefreshProgress();
    return;
  }
  m_UpdateLengthData.push_back({e.Name, 0});
}

void ProcedureUpdateResource::OnResourceUpdateChanged(const engine::ResourceUpdateChangedEventArgs& e) {
  UpdateLengthData* d = Entry(e.Name);
  if (!d) {
    Vorn::VornDebug::LogWarning("Update resource '" + e.Name + "' is invalid.");
    return;
  }
  d->Length = static_cast<int>(e.CurrentLength);
  RefreshProgress();
}

void ProcedureUpdateResource::OnResourceUpdateSuccess(const engine::ResourceUpdateSuccessEventArgs& e) {
  Vorn::VornDebug::Info("Update resource '" + e.Name + "' success.");
  UpdateLengthData* d = Entry(e.Name);
  if (!d) {
    Vorn::VornDebug::LogWarning("Update resource '" + e.Name + "' is invalid.");
    return;
  }
  // The finished resource stays in the list at its full zipped length, so the sum does not drop
  // when a download ends.
  d->Length = static_cast<int>(e.ZipLength);
  ++m_UpdateSuccessCount;
  RefreshProgress();
}

void ProcedureUpdateResource::OnResourceUpdateFailure(const engine::ResourceUpdateFailureEventArgs& e) {
  const std::string text = "Update resource '" + e.Name + "' failure from '" + e.DownloadUri +
                           "' with error message '" + e.ErrorMessage + "', retry count '" +
                           std::to_string(e.RetryCount) + "'.";
  // With a total of 3, counts below 3 go on to remove the entry, while count 3 is logged as an
  // error and leaves the list alone.
  if (e.RetryCount >= e.TotalRetryCount) {
    Vorn::VornDebug::Error(text);
    return;
  }
  Vorn::VornDebug::Info(text);
  for (auto it = m_UpdateLengthData.begin(); it != m_UpdateLengthData.end(); ++it) {
    if (it->m_Name == e.Name) {
      // Takes the partial bytes out of the sum; a later start event for the name adds it afresh at
      // 0. The loop must end here, because erase invalidates the iterator.
      m_UpdateLengthData.erase(it);
      RefreshProgress();
      return;
    }
  }
  Vorn::VornDebug::LogWarning("Update resource '" + e.Name + "' is invalid.");
}

// Compares zipped bytes with the zipped total: 3 MB of 12 MB gives 0.25. A total of 0 gives 0
// instead of a division by zero. Without a localization component the form still gets the
// fraction, with an empty text.
void ProcedureUpdateResource::RefreshProgress() {
  int64_t downloaded = 0;
  for (const auto& d : m_UpdateLengthData) downloaded += d.Length;
  const float fraction =
      m_UpdateTotalZipLength > 0 ? static_cast<float>(downloaded) / static_cast<float>(m_UpdateTotalZipLength) : 0.0f;
  const int64_t speed = GameEntry::Resource ? static_cast<int64_t>(GameEntry::Resource->CurrentDownloadSpeed()) : 0;
  std::string text;
  if (GameEntry::Localization) {
    text = GameEntry::Localization->GetString("UpdateResource.Tips", m_UpdateSuccessCount, m_UpdateCount,
                                              Vorn::StringUtils::GetLengthString(downloaded),
                                              Vorn::StringUtils::GetLengthString(m_UpdateTotalZipLength), fraction,
                                              Vorn::StringUtils::GetLengthString(speed));
  }
  if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(fraction, text);
}

}  // namespace Vorn::Main

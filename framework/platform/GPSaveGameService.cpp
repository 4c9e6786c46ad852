/*
 * Parses save data, keeps the latest result of each kind and then calls the listener, if one is
 * set. Failed parsing leaves the earlier result in place and calls nobody.
 */
#include "framework/platform/GPSaveGameService.h"

namespace Vorn {

void GPSaveGameService::OnGetSnapshot(const std::string& jsonData) {
  auto data = VornModelBase::Create<Vorn::SnapshotData>(jsonData);
  if (!data) return;
  SnapshotData = std::move(data);
  // The service keeps ownership: the listener's pointer is valid only until the next snapshot
  // replaces this one.
  if (OnGetSnapshotCallBack) OnGetSnapshotCallBack(SnapshotData.get());
}

void GPSaveGameService::OnGetMultipleSnapshots(const std::string& jsonData) {
  auto data = VornModelBase::Create<Vorn::SnapshotDataList>(jsonData);
  if (!data) return;
  SnapshotDataList = std::move(data);
  if (OnGetMultipleSnapshotsCallBack) OnGetMultipleSnapshotsCallBack(SnapshotDataList.get());
}

}  // namespace Vorn

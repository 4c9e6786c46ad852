#pragma once
// Receives cloud saves from the native layer and hands them to whoever listens.
#include <functional>
#include <memory>
#include <string>

#include "framework/VornInstance.h"
#include "framework/platform/SnapshotData.h"
#include "framework/platform/SnapshotDataList.h"

namespace Vorn {

class GPSaveGameService : public VornInstance<GPSaveGameService> {
 public:
  std::function<void(SnapshotData*)> OnGetSnapshotCallBack;
  std::function<void(SnapshotDataList*)> OnGetMultipleSnapshotsCallBack;
  std::unique_ptr<Vorn::SnapshotData> SnapshotData;
  std::unique_ptr<Vorn::SnapshotDataList> SnapshotDataList;

  // A text that is not a JSON object is logged and changes nothing.
  virtual void OnGetSnapshot(const std::string& jsonData);
  virtual void OnGetMultipleSnapshots(const std::string& jsonData);

 protected:
  friend class VornInstance<GPSaveGameService>;
  GPSaveGameService() = default;
};

}  // namespace Vorn

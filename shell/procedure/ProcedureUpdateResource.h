#pragma once
// The resource update: finds the resources that are out of date and downloads them group by group
// ("Base", then "Music") under a progress form, asking first when the download is larger than
// 2 MiB; then hands over to the preload. A failed download starts again from "Base" up to three
// times, then a retry dialog asks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "shell/procedure/ProcedureBase.h"

namespace engine {
class ResourceUpdateChangedEventArgs;
class ResourceUpdateFailureEventArgs;
class ResourceUpdateStartEventArgs;
class ResourceUpdateSuccessEventArgs;
}  // namespace engine

namespace Vorn::Main {

class UpdateResourceForm;

class ProcedureUpdateResource : public ProcedureBase {
 public:
  static constexpr int MaxRetryTime = 3;
  // Shown when the device could not store what was downloaded (a full or read-only disk): asked at
  // once, since downloading again does not mend it.
  static constexpr const char* StorageFailedMessage = "存储空间不足或无法写入，更新的资源无法保存";
  // Downloads above this many compressed bytes ask first.
  static constexpr int64_t AskAboveZipLength = 2097152;

  struct UpdateLengthData {
    std::string m_Name;
    int Length = 0;
  };

  bool UseNativeDialog() const override { return true; }
  void OnEnter(engine::ProcedureFsm& procedureOwner) override;
  void OnUpdate(engine::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(engine::ProcedureFsm& procedureOwner, bool isShutdown) override;
  std::string Name() const override { return "ProcedureUpdateResource"; }

  int UpdateSuccessCount() const { return m_UpdateSuccessCount; }
  UpdateResourceForm* Form() const { return m_UpdateResourceForm; }

 private:
  void OnCheckResourcesComplete(int movedCount, int removedCount, int updateCount, int64_t updateTotalLength,
                                int64_t updateTotalZipLength);
  void StartUpdateResources();
  void OnUpdateResourcesComplete(const std::string& groupName, bool result);
  void OnResourceUpdateStart(const engine::ResourceUpdateStartEventArgs& e);
  void OnResourceUpdateChanged(const engine::ResourceUpdateChangedEventArgs& e);
  void OnResourceUpdateSuccess(const engine::ResourceUpdateSuccessEventArgs& e);
  void OnResourceUpdateFailure(const engine::ResourceUpdateFailureEventArgs& e);
  UpdateLengthData* Entry(const std::string& name);
  void RefreshProgress();

  bool m_UpdateAllComplete = false;
  int m_UpdateCount = 0;
  int64_t m_UpdateTotalZipLength = 0;
  int m_UpdateSuccessCount = 0;
  std::vector<UpdateLengthData> m_UpdateLengthData;
  UpdateResourceForm* m_UpdateResourceForm = nullptr;
  int RetryTime = 0;
  engine::ProcedureFsm* owner_ = nullptr;
  // The resource component's update events, while the procedure is current.
  engine::EventSubscriptions subscriptions_;
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace Vorn::Main

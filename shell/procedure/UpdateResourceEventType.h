#pragma once
// The start-up stages that the version check, the resource update and the preload announce and the
// loading layer shows.
namespace Vorn::Main {

enum class UpdateResourceEventType : int {
  UpdateBuildInfo = 0,
  UpdateResourceFile = 1,
  CheckResourceFile = 2,
  UpdateResource = 3,
  LoadResource = 4,
  CloseForm = 5,
  ShowVideo = 6,
  BackLogin = 7,
  LoadResourceFinish = 8,
  CloseLoading = 9,
};

}  // namespace Vorn::Main

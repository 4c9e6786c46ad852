#pragma once
// The share form (1014): a copy of the statistics panel in a frame. Its share button captures
// the frame, saves it as a PNG under the save folder ("DCIM/Camera/ScreenShot_{ms}.png", the
// milliseconds of the local date and time since the start of year 1, never over an earlier
// picture) and hands the file to the platform's share call. A share runs over three frames; the
// button works again 0.5 s (real time) after the hand-over.
#include <any>
#include <optional>
#include <string>

#include "shell/UiForm.h"

namespace engine {
class RasterImage;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

class StatisticContainer;

class ShareView : public UiForm {
 public:
  StatisticContainer* statisticContainer = nullptr;
  engine::RectTransform* rectShare = nullptr;
  std::string mSavePath;
  bool mIsShareClick = false;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnCloseButtonClick();
  void OnShareButtonClick();
  // The desktop has no storage permission to ask for.
  bool CheckHasExternalStorageWritePermission() const { return true; }
  void ScreenShoot();
  // Writes the picture; the path, or empty when it could not be written (logged).
  std::string SaveImages(const engine::RasterImage& texture);
  void OnSaveImagesPlartform(const std::string& filePath);
  void ShareEvent();

  // "ScreenShot_{0}.png" for a local time of `localTicks` (100-ns units since 0001-01-01).
  static std::string FileName(int64_t localTicks);

 private:
  enum class Step { Idle, Capture, Share, Cooldown };
  Step step_ = Step::Idle;
  float cooldown_ = 0;
};

}  // namespace Vorn::Main

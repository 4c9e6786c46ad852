/*
 * Cuts the framed part out of the drawn screen, writes it as a PNG and passes the file to the
 * platform, one step per update. A click only moves the state to Capture; OnUpdate then goes
 * through Share and Cooldown back to Idle, and mIsShareClick turns further clicks away until that
 * point. mSavePath carries the result from the capture to the hand-over, where an empty path means
 * there is nothing to share.
 */
#include "progression/share/ShareView.h"

#include <cmath>
#include <filesystem>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/PngCodec.h"
#include "engine/render/RasterImage.h"
#include "engine/render/RenderService.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameEntryBase.h"
#include "framework/UIUtils.h"
#include "framework/VornDebug.h"
#include "framework/VornString.h"
#include "framework/platform/PlatformComponentBase.h"
#include "progression/FormChildren.h"
#include "progression/StatisticContainer.h"

namespace Vorn::Main {

namespace fs = std::filesystem;

// A millisecond has 10,000 ticks and the division drops the rest, so 25,000 ticks give
// "ScreenShot_2.png".
std::string ShareView::FileName(int64_t localTicks) {
  return VornString::Format("ScreenShot_{0}.png", std::to_string(localTicks / 10000));
}

void ShareView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  rectShare = FormChildren::Find<engine::RectTransform>(transform(), "Frame");
  statisticContainer = FormChildren::Find<StatisticContainer>(transform(), "Frame/StatisticContainer");
  // The panel copy shows the statistics only: its own share button would open this form again.
  if (auto* share = FormChildren::Find<engine::Button>(transform(), "Frame/StatisticContainer/ShareButton"))
    share->gameObject()->SetActive(false);
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "ShareButton"))
    b->onClick().AddListener([this] { OnShareButtonClick(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "CloseButton"))
    b->onClick().AddListener([this] { OnCloseButtonClick(); });
}

void ShareView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  if (statisticContainer) statisticContainer->OnShow();
}

void ShareView::OnClose(bool isShutdown, const std::any& userData) {
  if (statisticContainer) statisticContainer->OnClose();
  UiForm::OnClose(isShutdown, userData);
}

void ShareView::OnCloseButtonClick() { Close(true); }

void ShareView::OnShareButtonClick() {
  if (mIsShareClick) return;
  mIsShareClick = true;
  if (CheckHasExternalStorageWritePermission()) ScreenShoot();
}

void ShareView::ScreenShoot() {
  // The capture waits for the end of this frame: the next update reads the drawn picture.
  step_ = Step::Capture;
}

void ShareView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  switch (step_) {
    case Step::Idle:
      return;
    case Step::Capture: {
      const engine::RasterImage& frame = engine::RenderService::Get().RenderImage();
      // Without a frame transform the whole rendered picture is taken.
      UIUtils::ScreenRect area =
          rectShare ? UIUtils::GetScreenCoordinates(rectShare, nullptr)
                    : UIUtils::ScreenRect{0, 0, static_cast<float>(frame.width()), static_cast<float>(frame.height())};
      const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
      // Floor and a plain cast differ left of or below the screen's origin: -0.5 becomes -1 here,
      // where a cast would give 0.
      const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
      // The picture is at least 1 by 1, so a frame collapsed to nothing still gives an image to
      // write; the loops below then copy no pixel.
      engine::RasterImage picture(std::max(w, 1), std::max(h, 1));
      for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
          // Rows are read from the highest screen y downwards: with y0 = 100 and h = 50, picture
          // row 0 reads y 149 and row 49 reads y 100.
          engine::Color32 c = frame.AtScreen(x0 + col, y0 + h - 1 - row);
          c.a = 255;  // RGB, no alpha
          picture.Set(col, row, c);
        }
      mSavePath = SaveImages(picture);
      // The step moves on even when saving failed, because the cooldown after the share step is
      // what makes the button work again.
      step_ = Step::Share;
      return;
    }
    case Step::Share:
      ShareEvent();
      return;
    case Step::Cooldown:
      // Counts real time, so a paused or slowed game does not hold the button back.
      cooldown_ -= realElapseSeconds;
      if (cooldown_ <= 0) {
        mIsShareClick = false;
        step_ = Step::Idle;
      }
      return;
  }
}

std::string ShareView::SaveImages(const engine::RasterImage& texture) {
  const fs::path folder = fs::path(engine::AppPaths::PersistentDataPath()) / "DCIM" / "Camera";
  // With an error code the file calls report failure instead of throwing; a folder that could not
  // be made shows up as a failed write below.
  std::error_code ec;
  fs::create_directories(folder, ec);
  const int64_t utcMs = engine::Clock::NowUtcMs();
  // The offset is in minutes and a minute has 600,000,000 ticks, so an offset of +60 adds
  // 36,000,000,000. That is beyond 32 bits, hence the cast before the multiplication.
  const int64_t localTicks =
      engine::Clock::UtcTicks() + static_cast<int64_t>(engine::Clock::Current().LocalOffsetMinutes(utcMs)) * 600000000;
  // Never over an earlier picture: a name taken within the same millisecond gets a number.
  fs::path file = folder / FileName(localTicks);
  // Each try starts again from the plain name, so the suffixes do not pile up: after
  // "ScreenShot_5.png" come "ScreenShot_5_1.png" and "ScreenShot_5_2.png".
  for (int n = 1; fs::exists(file, ec); ++n)
    file = folder / (fs::path(FileName(localTicks)).stem().string() + "_" + std::to_string(n) + ".png");
  VornDebug::Log("savePath " + file.string());
  // Written under a temporary name and then renamed, so the final name never stands for a
  // half-written picture; both failure paths try to remove the temporary file.
  const fs::path tmp = file.string() + ".tmp";
  if (!engine::PngCodec::WriteFile(tmp.string(), texture)) {
    engine::Log::Error("save image error:cannot write " + tmp.string());
    fs::remove(tmp, ec);
    return {};
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    engine::Log::Error("save image error:" + ec.message());
    fs::remove(tmp, ec);
    return {};
  }
  OnSaveImagesPlartform(file.string());
  return file.string();
}

void ShareView::OnSaveImagesPlartform(const std::string& filePath) {
  // No media index on the desktop: the picture is in the save folder.
  engine::Log::Info("share: saved " + filePath);
}

void ShareView::ShareEvent() {
  if (!mSavePath.empty() && GameEntryBase::Platform != nullptr) GameEntryBase::Platform->ToShare("", "", mSavePath);
  // Entered whether or not a file was handed over, so a failed save costs the player only the
  // short wait.
  step_ = Step::Cooldown;
  cooldown_ = 0.5f;
}

}  // namespace Vorn::Main

/*
 * Picks a design size from the amount of system memory, fits it to the screen's shape and requests
 * the result as the new resolution. The optional source and setter functions replace the engine's
 * own calls when they are set. Once SetDesignContentScale has been called, each return from pause
 * runs it again.
 */
#include "framework/DynamicSetResolution.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace Vorn::Main {

std::string DynamicSetResolution::LevelName(RAMRunLevel level) {
  switch (level) {
    case RAMRunLevel::RAM5M:
      return "RAM5M";
    case RAMRunLevel::RAM1G:
      return "RAM1G";
    case RAMRunLevel::RAM2G:
      return "RAM2G";
    case RAMRunLevel::RAM3G:
      return "RAM3G";
    default:
      return "Default";
  }
}

void DynamicSetResolution::CheckRAMRunLevel() {
  int m = SystemMemorySource ? SystemMemorySource() : engine::SystemInfo::systemMemorySize();
  // Limits are inclusive: 2048 gives RAM1G and 2049 gives RAM2G. Above 4096 no branch applies and
  // mRAMLevel keeps its value.
  if (m <= 1024)
    mRAMLevel = RAMRunLevel::RAM5M;
  else if (m <= 2048)
    mRAMLevel = RAMRunLevel::RAM1G;
  else if (m <= 3072)
    mRAMLevel = RAMRunLevel::RAM2G;
  else if (m <= 4096)
    mRAMLevel = RAMRunLevel::RAM3G;
  // The level is used as an index, so DesignList must follow the order of the enum's values.
  const engine::Vector2& design = DesignList[static_cast<size_t>(mRAMLevel)];
  DesignWidth = static_cast<int>(design.x);
  DesignHeight = static_cast<int>(design.y);
  engine::Log::Info(">>> RAM Level " + std::to_string(m) + " / " + LevelName(mRAMLevel));
  engine::Log::Info(">>> DesignWidth " + std::to_string(DesignWidth) + " DesignHeight " + std::to_string(DesignHeight));
}

void DynamicSetResolution::SetDesignContentScale() {
  mDoDesignContentScale = true;
  CheckRAMRunLevel();
  engine::Vector2Int screen =
      ScreenSource ? ScreenSource() : engine::Vector2Int(engine::Screen::width(), engine::Screen::height());
  const int w = screen.x, h = screen.y;
  if (ScaleWidth == 0 && ScaleHeight != 0) return;
  // The fit is computed only while both sizes are 0; sizes already set are used instead.
  if (ScaleWidth == 0 && ScaleHeight == 0) {
    if (w <= 0 || h <= 0 || DesignWidth <= 0 || DesignHeight <= 0) return;
    double dw = DesignWidth, dh = DesignHeight;
    const double a = double(w) / double(h);
    // One side is recomputed to match the screen's shape: a 1280 by 720 design on a 2000 by 1000
    // screen has ratio 2 to meet, so the width becomes 1440.
    if (dw / dh < a)
      dw = std::floor(a * dh);
    else if (dw / dh > a)
      dh = std::floor(dw / a);
    // A fitted width that is not below the screen's leaves both sizes at 0, and the resolution is
    // not touched.
    if (dw / w < 1) {
      ScaleWidth = static_cast<int>(dw);
      ScaleHeight = static_cast<int>(dh);
    }
  }
  if (ScaleWidth <= 0 || ScaleHeight <= 0) return;
  ScaleWidth += (ScaleWidth % 2 != 0) ? -1 : 1;
  engine::Log::Info("强制降低分辨率 目标分辨率为：" + std::to_string(ScaleWidth) + " " + std::to_string(ScaleHeight) +
                    "  当前分辨率：" + std::to_string(w) + " " + std::to_string(h));
  if (SetResolution)
    SetResolution(ScaleWidth, ScaleHeight, true);
  else
    engine::Screen::SetResolution(ScaleWidth, ScaleHeight, true);
}

void DynamicSetResolution::OnApplicationPause(bool pause) {
  if (!pause && mDoDesignContentScale) SetDesignContentScale();
}

}  // namespace Vorn::Main

#include "framework/GameEntryBase.h"

namespace Vorn {

void GameEntryBase::ClearRegistry() {
  DataNode = nullptr;
  DataTable = nullptr;
  Entity = nullptr;
  Event = nullptr;
  Localization = nullptr;
  Procedure = nullptr;
  Resource = nullptr;
  Setting = nullptr;
  Sound = nullptr;
  UI = nullptr;
  WebRequest = nullptr;
  Platform = nullptr;
  VornConfig = nullptr;
  UICamera = nullptr;
  MainCamera = nullptr;
  CanvasScaler = nullptr;
}

}  // namespace Vorn

#pragma once
// The network state as the platform component last knew it.

namespace Vorn {

enum class EnumNetWorkState : int {
  None = -1,
  No = 0,
  Wifi = 1,
  Mobile = 2,
  AloneAPPNotNet = 3,  // the device reports a connection but the application's probe failed
};

}  // namespace Vorn

#pragma once

namespace Vorn {

// How a request travels: HTTP commands, or a socket sender.
enum class ERequestConnectType : int { RCT_NONE = 0, RCT_Http = 1, RCT_SocketIO = 2, RCT_WSocket = 3 };

}  // namespace Vorn

#pragma once

namespace Vorn {

// Where a request stands; only RS_MYDATA requests are sent, RS_NONE ones never time out.
enum class ERequestStatus : int { RS_NONE = 0, RS_MYDATA = 1, RS_URL = 2, RS_END = 3 };

}  // namespace Vorn

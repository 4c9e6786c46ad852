#pragma once
// The list of player data saved on pause; created on first access, lives for the process.
#include <vector>

#include "framework/IData.h"

namespace Vorn {

class DataManager {
 public:
  static DataManager* Instance() {
    static DataManager instance;
    return &instance;
  }
  std::vector<IData*> datas;
};

}  // namespace Vorn

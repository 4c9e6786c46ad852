#pragma once
// The settings file back end whose objects go through the object mapper.
#include "framework/DefaultSettingHelper.h"

namespace Vorn {

class DefaultSettingJsonHelper : public DefaultSettingHelper {
 public:
  using DefaultSettingHelper::DefaultSettingHelper;
};

}  // namespace Vorn

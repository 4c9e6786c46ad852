#pragma once
// The preferences back end whose objects go through the object mapper.
#include "framework/PreferencesSettingHelper.h"

namespace Vorn {

class PreferencesSettingJsonHelper : public PreferencesSettingHelper {
 public:
  using PreferencesSettingHelper::PreferencesSettingHelper;
};

}  // namespace Vorn

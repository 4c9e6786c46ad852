/*
 * Stores the chosen language by name in the settings component, and does nothing when that
 * component is null.
 */
#include "shell/Constant.h"

#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"

namespace Vorn::Main {

void Constant::Languages::SaveLanguage(engine::Language language) {
  if (GameEntryBase::Setting) GameEntryBase::Setting->SetString(Setting::Language, engine::LanguageName(language));
}

}  // namespace Vorn::Main

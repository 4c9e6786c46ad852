/*
 * Gives each of two menu forms a fallback builder in the shared asset registry, so building one
 * yields an object with a Canvas and a UiForm on it.
 */
#include "shell/entry/StandInForms.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/AssetUtility.h"
#include "shell/UiForm.h"

namespace Vorn::Main {

int StandInForms::RegisterMissing() {
  int count = 0;
  for (const char* name : {"HomeView", "GameSelectView"}) {
    const std::string asset = Vorn::AssetUtility::GetUIFormAsset(name);
    if (engine::AssetRegistry::Get().HasBuilder(asset)) continue;
    // The builder outlives this loop pass, so it captures its own copy of the name.
    const std::string objectName = name;
    engine::AssetRegistry::Get().RegisterBuilder(asset, [objectName](engine::Transform* parent) {
      engine::GameObject* go = engine::RectTransform::CreateObject(objectName, parent)->gameObject();
      go->AddComponent<engine::Canvas>();
      go->AddComponent<UiForm>();
      return go;
    });
    ++count;
  }
  return count;
}

}  // namespace Vorn::Main

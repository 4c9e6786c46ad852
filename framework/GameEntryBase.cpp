/*
 * Ties the static registry to this component's life: enabling and disabling switch the atlas
 * resolver, destruction empties the sprite caches and then the entries. SetLanguage works through
 * two of those entries and only logs while either is null.
 */
#include "framework/GameEntryBase.h"

#include "engine/app/LocalizationComponent.h"
#include "framework/UIUtils.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"

namespace Vorn {

void GameEntryBase::SetLanguage(engine::Language language) {
  if (Localization == nullptr || VornConfig == nullptr) {
    VornDebug::Error("SetLanguage needs the localisation and configuration components.");
    return;
  }
  // The language goes first, so it is already set when the dictionary load starts.
  Localization->SetLanguage(language);
  VornConfig->LoadDictionary("Default");
}

void GameEntryBase::OnEnable() { UIUtils::RegisterAtlasResolver(); }

void GameEntryBase::OnDisable() { UIUtils::UnregisterAtlasResolver(); }

void GameEntryBase::OnDestroy() {
  UIUtils::CleanCache();
  ClearRegistry();
}

void GameEntryBase::ClearRegistry() {
  // Only the pointers are dropped; no component is deleted here.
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

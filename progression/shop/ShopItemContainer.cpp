/*
 * Fills a shop section through a coroutine that collects the items, requests their templates,
 * waits for the answers and builds the cells. Progress is kept in members (collected_, the
 * requested flags and loadCount) and not in the coroutine, so a run started again by OnEnable
 * skips what is already done. Load callbacks report back only by changing a template's state and
 * lowering loadCount.
 */
#include "progression/shop/ShopItemContainer.h"

#include "engine/app/ResourceComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/AssetUtility.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "framework/VornLifeToken.h"
#include "progression/ProgressionEntry.h"
#include "progression/ShopComponent.h"
#include "progression/ShopItemInfo.h"

namespace Vorn::Main {

std::string ShopItemContainer::TemplatePath(const std::string& name) {
  return AssetUtility::GetModuleFullPathAsset(name, "Modules") + AssetUtility::TemplateExtension;
}

void ShopItemContainer::Start() {
  // Until this is set OnEnable does nothing, which leaves the first run to Start and avoids two at
  // once.
  started_ = true;
  StartCoroutine(Fill());
}

void ShopItemContainer::OnEnable() {
  // Switching the section off stops its routine; it picks up where it was.
  if (started_ && !filled_) StartCoroutine(Fill());
}

// The pointer refers into `templates`, so it holds only while the vector does not grow; entries
// are added only in Fill's collecting step.
ShopItemContainer::Template* ShopItemContainer::Find(const std::string& name) {
  for (Template& t : templates)
    if (t.name == name) return &t;
  return nullptr;
}

engine::Routine ShopItemContainer::Fill() {
  if (!collected_) {
    collected_ = true;
    const std::vector<ShopItemInfo*>* items =
        ProgressionEntry::Shop ? ProgressionEntry::Shop->GetItemList(kind_) : nullptr;
    if (items) _itemList = *items;
    // Items naming A, B, A give the templates A, B and a loadCount of 2.
    for (ShopItemInfo* item : _itemList)
      if (item && !Find(item->Prefab)) templates.push_back({item->Prefab, false, Load::Waiting, {}});
    // Set before the first request, because Request can answer at once and lower it.
    loadCount = static_cast<int>(templates.size());
  }
  for (size_t i = 0; i < templates.size(); ++i) {
    if (templates[i].requested) continue;
    Request(templates[i]);
    co_await engine::NextFrame();
  }
  // A section without items has a count of 0 and passes straight through.
  co_await engine::WaitUntil([this] { return loadCount <= 0; });
  MakeCells();
  filled_ = true;
}

void ShopItemContainer::Request(Template& entry) {
  entry.requested = true;
  // Captures the name, not the entry, and looks it up again when the answer comes. The Waiting
  // test lets an entry be counted down just once, even if it were answered twice.
  auto answer = [this, alive = VornLifeToken::Of(gameObject()), name = entry.name](bool loaded, const std::string& path,
                                                                                   const std::string& error) {
    if (alive.expired()) return;
    Template* t = Find(name);
    if (!t || t->state != Load::Waiting) return;
    if (loaded) {
      t->state = Load::Loaded;
      t->assetPath = path;
    } else {
      t->state = Load::Failed;
      VornDebug::Error("Shop cell template \"" + name + "\" did not load (" + error + "); its items are left out");
    }
    // Failures count down too; otherwise one bad template would keep Fill waiting forever.
    --loadCount;
  };
  const std::string path = TemplatePath(entry.name);
  engine::ResourceComponent* resource = GameEntryBase::Resource;
  if (!resource) {
    answer(false, path, "no resource component");
    return;
  }
  engine::ResourceComponent::LoadAssetCallbacks callbacks;
  callbacks.success = [answer](const std::string& assetPath, const engine::ResourceComponent::LoadedAsset& asset,
                               const std::any&) {
    if (asset.isTemplate) {
      answer(true, assetPath, "");
    } else {
      // An asset that loads but is no template is treated as a failed load, so MakeCells skips its
      // items.
      answer(false, assetPath, "not a template");
    }
  };
  callbacks.failure = [answer](const std::string& assetPath, const std::string& error, const std::any&) {
    answer(false, assetPath, error);
  };
  resource->LoadAsset(path, std::move(callbacks));
}

void ShopItemContainer::MakeCells() {
  if (!content) return;
  for (ShopItemInfo* item : _itemList) {
    if (!item) continue;
    Template* t = Find(item->Prefab);
    if (!t || t->state != Load::Loaded) continue;
    engine::GameObject* cell = engine::AssetRegistry::Get().Build(t->assetPath, content);
    if (!cell) continue;
    cell->SetName("Item" + std::to_string(item->PayId));
    InitCell(cell, item);
  }
}

}  // namespace Vorn::Main

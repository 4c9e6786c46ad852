/*
 * Keeps a ledger for each game id of what was registered under it, so that the whole set can be
 * taken back in one call. Template and Form hand the builder or form to the program-wide
 * registries and note its path or id once; Unregister walks those notes, then empties them. Asset
 * paths use the module folder from the game table's row, or the id's own name when it has no row.
 */
#include "match/kit/GameModule.h"

#include <algorithm>
#include <map>
#include <memory>

#include "framework/AssetUtility.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

GameModule& GameModule::Of(GameID gameID) {
  static std::map<GameID, std::unique_ptr<GameModule>> modules;
  // The first request for an id inserts a null pointer here and the next line fills it; later
  // requests return that same object, so references to it stay good.
  std::unique_ptr<GameModule>& module = modules[gameID];
  if (module == nullptr) module = std::make_unique<GameModule>(gameID);
  return *module;
}

const GamingComponent::GameRow* GameModule::Row() const { return GamingComponent::FindGameRow(gameID_); }

std::string GameModule::TemplatePath(const std::string& name) const {
  const GamingComponent::GameRow* row = Row();
  return AssetUtility::GetUIFormAsset(name, row != nullptr ? row->moduleFolder : ToString(gameID_), "Modules");
}

std::string GameModule::TuningPath() const {
  const GamingComponent::GameRow* row = Row();
  const std::string folder = row != nullptr ? row->moduleFolder : ToString(gameID_);
  return "Assets/GameMain/VResources/Modules/" + folder + "/" + folder + "Tuning.json";
}

void GameModule::Template(const std::string& assetPath, Builder builder, bool unlessPresent) {
  engine::AssetRegistry& assets = engine::AssetRegistry::Get();
  bool ours = std::find(templates_.begin(), templates_.end(), assetPath) != templates_.end();
  // A path this module already holds gets the new builder even with unlessPresent. A builder from
  // elsewhere stays, and its path is not noted, so Unregister leaves it alone.
  if (unlessPresent && !ours && assets.HasBuilder(assetPath)) return;
  assets.RegisterBuilder(assetPath, std::move(builder));
  if (!ours) templates_.push_back(assetPath);
}

void GameModule::Form(int formId, const std::string& assetPath, const std::string& group, Builder builder) {
  Template(assetPath, std::move(builder));
  MatchServices::RegisterForm(formId, {assetPath, group});
  if (std::find(forms_.begin(), forms_.end(), formId) == forms_.end()) forms_.push_back(formId);
}

void GameModule::Unregister() {
  engine::AssetRegistry& assets = engine::AssetRegistry::Get();
  for (const std::string& path : templates_) assets.UnregisterBuilder(path);
  for (int formId : forms_) MatchServices::UnregisterForm(formId);
  // The manager's template is already among templates_; the flag covers only the entity class.
  if (managerEntity_) GamingComponent::UnregisterManagerEntity(gameID_);
  templates_.clear();
  forms_.clear();
  managerEntity_ = false;
}

}  // namespace Vorn::Main

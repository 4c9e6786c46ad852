#pragma once
// What one game registers with the program, recorded so that Unregister undoes exactly that: its
// templates (object-tree builders by asset path), its HUD forms (by form id) and its manager
// entity (the class the gaming component shows for the game id, from the manager template at the
// game table's path). A game keeps one module and fills it in its Register():
//
//   void XTemplates::Register() {
//     GameModule& module = GameModule::Of(GameID::X);
//     module.Unregister();  // a second Register replaces the first
//     module.ManagerEntity<XManagerEntity>(BuildManager);
//     module.Template(module.TemplatePath("XPlayer"), BuildPlayer);
//     module.Form(static_cast<int>(UIFormId::XView), module.TemplatePath("XView"), "First", BuildView);
//   }
//   void XTemplates::Unregister() { GameModule::Of(GameID::X).Unregister(); }
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "match/GamingComponent.h"
#include "match/MatchEnums.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

class GameModule {
 public:
  using Builder = engine::AssetRegistry::Builder;

  // The module of a game id, one per process.
  static GameModule& Of(GameID gameID);

  explicit GameModule(GameID gameID) : gameID_(gameID) {}
  GameModule(const GameModule&) = delete;
  GameModule& operator=(const GameModule&) = delete;

  GameID gameID() const { return gameID_; }
  // "Assets/GameMain/VResources/Modules/<module folder>/Templates/<name>.tpl".
  std::string TemplatePath(const std::string& name) const;

  // "Assets/GameMain/VResources/Modules/<module folder>/<module folder>Tuning.json": the game's
  // tuning file, named after its module folder (data/Modules/<module folder>/...).
  std::string TuningPath() const;
  // The tuning file read over T's defaults (TuningReader::Load).
  template <class T> T LoadTuning() const { return TuningReader::Load<T>(TuningPath()); }

  // The manager template at the game table's path, and TEntity as the game's manager entity.
  template <class TEntity> void ManagerEntity(Builder managerBuilder) {
    Template(GamingComponent::ManagerAssetPath(*Row()), std::move(managerBuilder));
    GamingComponent::RegisterManagerEntity<TEntity>(gameID_);
    managerEntity_ = true;
  }
  // A template by asset path. With `unlessPresent`, a builder someone else registered for the path
  // is kept (shared effects) and this module does not take it over.
  void Template(const std::string& assetPath, Builder builder, bool unlessPresent = false);
  // A form by form id: its template, and the form id opening it in `group`.
  void Form(int formId, const std::string& assetPath, const std::string& group, Builder builder);

  // Undoes everything registered through this module.
  void Unregister();
  bool IsRegistered() const { return managerEntity_ || !templates_.empty() || !forms_.empty(); }
  const std::vector<std::string>& templates() const { return templates_; }
  const std::vector<int>& forms() const { return forms_; }

 private:
  const GamingComponent::GameRow* Row() const;

  GameID gameID_;
  std::vector<std::string> templates_;
  std::vector<int> forms_;
  bool managerEntity_ = false;
};

}  // namespace Vorn::Main

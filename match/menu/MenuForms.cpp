/*
 * Connects each form in one table to its template builder and its id. Register walks the table and
 * then adds the script verbs; Unregister walks it again to take the builders out and removes the
 * verbs by name. A new form therefore needs a row in Entries, not a change to either method.
 */
#include "match/menu/MenuForms.h"

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/input/ScriptRunner.h"
#include "framework/AssetUtility.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"
#include "match/controller/ControllerScriptVerbs.h"
#include "match/menu/FormClickVerb.h"
#include "match/menu/MenuTemplates.h"

namespace Vorn::Main {

namespace {

struct Entry {
  int id;
  const char* name;
  const char* group;
  engine::AssetRegistry::Builder build;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// source files are set up.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {MenuFormId::GameSelectView, "GameSelectView", "First", MenuTemplates::BuildGameSelectView},
      {MenuFormId::PauseView, "PauseView", "Second", MenuTemplates::BuildPauseView},
      {MenuFormId::DifficultySelectView, "DifficultySelectView", "Second", MenuTemplates::BuildDifficultySelectView},
      {MenuFormId::GameOverView, "GameOverView", "Second", MenuTemplates::BuildGameOverView},
      {MenuFormId::GameExplainView, "GameExplainView", "Second", MenuTemplates::BuildGameExplainView},
      {MenuFormId::TouchControllerView, "TouchControllerView", "First", MenuTemplates::BuildTouchControllerView},
      {MenuFormId::JoyStickControllerView, "JoyStickControllerView", "First",
       MenuTemplates::BuildJoyStickControllerView},
  };
  return entries;
}

}  // namespace

void MenuForms::Register() {
  for (const Entry& e : Entries()) {
    // The same path goes to the asset registry and to the form's id, so opening the id leads to
    // the builder registered here.
    const std::string path = Vorn::AssetUtility::GetUIFormAsset(e.name);
    engine::AssetRegistry::Get().RegisterBuilder(path, e.build);
    MatchServices::RegisterForm(e.id, {path, e.group});
  }
  FormClickVerb::Register();
  ControllerScriptVerbs::Register();
}

void MenuForms::Unregister() {
  for (const Entry& e : Entries())
    engine::AssetRegistry::Get().UnregisterBuilder(Vorn::AssetUtility::GetUIFormAsset(e.name));
  // These names must match the verbs added by the two Register calls; a verb added there needs its
  // name here as well.
  for (const char* verb : {"click", "touch", "stick", "release"}) engine::ScriptRunner::UnregisterVerb(verb);
}

}  // namespace Vorn::Main

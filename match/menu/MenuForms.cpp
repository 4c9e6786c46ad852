#include "match/menu/MenuForms.h"

#include <functional>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "framework/AssetUtility.h"
#include "match/MatchContext.h"
#include "match/controller/ControllerScriptVerbs.h"
#include "match/controller/JoyStickControllerView.h"
#include "match/controller/TouchControllerView.h"
#include "match/menu/DifficultySelectView.h"
#include "match/menu/FormClickVerb.h"
#include "match/menu/GameExplainView.h"
#include "match/menu/GameOverView.h"
#include "match/menu/GameSelectView.h"
#include "match/menu/MenuFormId.h"
#include "match/menu/PauseView.h"

namespace Vorn::Main {

namespace {

struct Entry {
  int id;
  const char* name;
  const char* group;
  std::function<void(engine::GameObject*)> add;
};

template <class Form>
std::function<void(engine::GameObject*)> Adder() {
  return [](engine::GameObject* go) { go->AddComponent<Form>(); };
}

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {MenuFormId::GameSelectView, "GameSelectView", "First", Adder<GameSelectView>()},
      {MenuFormId::PauseView, "PauseView", "Second", Adder<PauseView>()},
      {MenuFormId::DifficultySelectView, "DifficultySelectView", "Second", Adder<DifficultySelectView>()},
      {MenuFormId::GameOverView, "GameOverView", "Second", Adder<GameOverView>()},
      {MenuFormId::GameExplainView, "GameExplainView", "Second", Adder<GameExplainView>()},
      {MenuFormId::TouchControllerView, "TouchControllerView", "First", Adder<TouchControllerView>()},
      {MenuFormId::JoyStickControllerView, "JoyStickControllerView", "First", Adder<JoyStickControllerView>()},
  };
  return entries;
}

}  // namespace

void MenuForms::Register() {
  for (const Entry& e : Entries()) {
    const std::string path = Vorn::AssetUtility::GetUIFormAsset(e.name);
    const std::string name = e.name;
    auto add = e.add;
    engine::AssetRegistry::Get().RegisterBuilder(path, [name, add](engine::Transform* parent) {
      engine::GameObject* go = engine::RectTransform::CreateObject(name, parent)->gameObject();
      add(go);
      return go;
    });
    MatchContext::RegisterForm(e.id, {path, e.group});
  }
  FormClickVerb::Register();
  ControllerScriptVerbs::Register();
}

void MenuForms::Unregister() {
  for (const Entry& e : Entries()) engine::AssetRegistry::Get().UnregisterBuilder(Vorn::AssetUtility::GetUIFormAsset(e.name));
  for (const char* verb : {"click", "touch", "stick", "release"}) engine::ScriptRunner::UnregisterVerb(verb);
}

}  // namespace Vorn::Main

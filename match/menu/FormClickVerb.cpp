#include "match/menu/FormClickVerb.h"

#include <charconv>
#include <cstring>
#include <string>

#include "engine/app/UIFormLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptRunner.h"
#include "engine/ui/ScreenTap.h"
#include "match/MatchContext.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

bool FormClickVerb::Click(const char* formId, const char* path) {
  int id = 0;
  const char* end = formId + std::strlen(formId);
  auto [ptr, ec] = std::from_chars(formId, end, id);
  if (ec != std::errc() || ptr != end) {
    engine::Log::Warning(std::string("click: not a form id: ") + formId);
    return false;
  }
  // The match layer's forms by id, else any open form of that id in the UIFormInfo table (the
  // home form and the other shell forms); the top one when several are open.
  engine::UIFormLogic* form = MatchContext::GetUIForm(id);
  if (form == nullptr && MatchContext::UI != nullptr) {
    std::vector<engine::UIFormLogic*> open = UIExtension::GetUIForms(MatchContext::UI, id);
    if (!open.empty()) form = open.back();
  }
  if (form == nullptr) {
    engine::Log::Warning("click: form " + std::to_string(id) + " is not open");
    return false;
  }
  engine::GameObject* target = *path == '\0' ? form->gameObject() : form->gameObject()->FindChild(path);
  if (target == nullptr) {
    engine::Log::Error("click: form " + std::to_string(id) + " has no child '" + path + "'");
    return false;
  }
  // A real tap at the child's centre; refused, with the error naming what is there instead, when
  // something else would take it.
  engine::ScreenTap::Probe probe = engine::ScreenTap::Tap(target);
  if (!probe.ok) engine::Log::Error("click " + std::to_string(id) + " " + path + ": " + probe.error);
  return probe.ok;
}

void FormClickVerb::Register() {
  engine::ScriptRunner::RegisterVerb("click", [](const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
      engine::Log::Warning("click: expected <formId> <child/path>");
      return false;
    }
    return Click(args[0].c_str(), args.size() == 2 ? args[1].c_str() : "");
  });
}

}  // namespace Vorn::Main

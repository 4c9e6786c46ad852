/*
 * Gives scripts three commands on an open form: tap a child, report its rectangle and list its
 * visible texts. Register wraps each in a lambda that checks the number of arguments and hands on
 * plain C strings. Each command resolves its form through FindOpenForm and returns false when a
 * step fails, so the script runner receives the outcome. Nothing is kept between calls.
 */
#include "match/menu/FormClickVerb.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/app/UIFormLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTap.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "match/MatchServices.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

engine::UIFormLogic* FormClickVerb::FindOpenForm(const char* verb, const char* formId) {
  int id = 0;
  const char* end = formId + std::strlen(formId);
  auto [ptr, ec] = std::from_chars(formId, end, id);
  // The parser stops at the first character that is not a digit without reporting an error, so the
  // pointer check is what rejects "1004x". Empty text and numbers too large for an int are caught
  // by the error code.
  if (ec != std::errc() || ptr != end) {
    engine::Log::Warning(std::string(verb) + ": not a form id: " + formId);
    return nullptr;
  }
  // The match layer's forms by id, else any open form of that id in the UIFormInfo table (the
  // home form and the other shell forms); the top one when several are open.
  const MatchServices& match = MatchServices::OfScene();
  engine::UIFormLogic* form = match.GetUIForm(id);
  if (form == nullptr && match.ui() != nullptr) {
    std::vector<engine::UIFormLogic*> open = UIExtension::GetUIForms(match.ui(), id);
    // Reached only when the match layer has no form of this id, so its own forms take precedence.
    if (!open.empty()) form = open.back();
  }
  if (form == nullptr) engine::Log::Warning(std::string(verb) + ": form " + std::to_string(id) + " is not open");
  return form;
}

bool FormClickVerb::Click(const char* formId, const char* path) {
  engine::UIFormLogic* form = FindOpenForm("click", formId);
  if (form == nullptr) return false;
  // An empty path means the form's own root object, which is how a click with only a form id
  // works.
  engine::GameObject* target = *path == '\0' ? form->gameObject() : form->gameObject()->FindChild(path);
  if (target == nullptr) {
    engine::Log::Error(std::string("click: form ") + formId + " has no child '" + path + "'");
    return false;
  }
  // A real tap at the child's centre; refused, with the error naming what is there instead, when
  // something else would take it.
  engine::ScreenTap::Probe probe = engine::ScreenTap::Tap(target);
  if (!probe.ok) engine::Log::Error(std::string("click ") + formId + " " + path + ": " + probe.error);
  return probe.ok;
}

bool FormClickVerb::Locate(const char* formId, const char* path) {
  engine::UIFormLogic* form = FindOpenForm("locate", formId);
  if (form == nullptr) return false;
  engine::Transform* child = *path ? form->transform()->Find(path) : form->transform();
  // A missing child and a child without a RectTransform both end up null and share the warning
  // below.
  auto* rect = child != nullptr ? engine::RectTransform::Of(child->gameObject()) : nullptr;
  if (rect == nullptr) {
    engine::Log::Warning(std::string("locate: form ") + formId + " has no child " + path);
    return false;
  }
  // Forms draw on screen-space canvases, so the rectangle's corners are screen pixels.
  UIUtils::ScreenRect r = UIUtils::GetScreenCoordinates(rect, nullptr);
  // Plain atoi is enough here because FindOpenForm has already rejected anything but a complete
  // number. The position is moved from the corner to the centre: x 100 with width 40 is reported
  // as 120.
  engine::Trace::Emit("locate", {{"form", std::atoi(formId)},
                                 {"path", path},
                                 {"x", r.x + r.width / 2},
                                 {"y", r.y + r.height / 2},
                                 {"width", r.width},
                                 {"height", r.height},
                                 {"active", rect->gameObject()->activeInHierarchy()}});
  return true;
}

bool FormClickVerb::Texts(const char* formId) {
  engine::UIFormLogic* form = FindOpenForm("texts", formId);
  if (form == nullptr) return false;
  // Created explicitly as an array, because a default JSON value is null and a form without
  // visible labels would then be traced as null instead of an empty list.
  nlohmann::ordered_json labels = nlohmann::ordered_json::array();
  for (engine::Text* label : form->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
    // Drops labels that are disabled, hidden through a parent or empty, so the list holds only
    // text that is on show.
    if (!label->isActiveAndEnabled() || label->text().empty()) continue;
    labels.push_back({{"path", engine::ScreenTap::PathOf(label->gameObject())}, {"text", label->text()}});
  }
  engine::Trace::Emit("texts", {{"form", std::atoi(formId)}, {"labels", labels}});
  return true;
}

void FormClickVerb::Register() {
  engine::ScriptRunner::RegisterVerb("click", [](const std::vector<std::string>& args) {
    // Unlike locate, click does not join extra words, so a path containing spaces that arrives as
    // several arguments is refused.
    if (args.empty() || args.size() > 2) {
      engine::Log::Warning("click: expected <formId> <child/path>");
      return false;
    }
    return Click(args[0].c_str(), args.size() == 2 ? args[1].c_str() : "");
  });
  engine::ScriptRunner::RegisterVerb("locate", [](const std::vector<std::string>& args) {
    if (args.empty()) {
      engine::Log::Warning("locate: expected <formId> <child/path>");
      return false;
    }
    // A path may hold spaces (the rows of an open drop-down list are named by their text).
    std::string path;
    // Joins the remaining arguments with single spaces: "List/Item" and "Two" become "List/Item
    // Two". With a form id alone the path stays empty and the form itself is located.
    for (size_t i = 1; i < args.size(); ++i) path += (i > 1 ? " " : "") + args[i];
    return Locate(args[0].c_str(), path.c_str());
  });
  engine::ScriptRunner::RegisterVerb("texts", [](const std::vector<std::string>& args) {
    if (args.size() != 1) {
      engine::Log::Warning("texts: expected <formId>");
      return false;
    }
    return Texts(args[0].c_str());
  });
}

}  // namespace Vorn::Main

#pragma once
// The script line "click <formId> <child/path>": a tap at the centre of that child of the open
// form with that form id, so a whole road through the menus is played, and its layout proved,
// from a script. Forms are found among the match layer's forms by id, then among the open forms
// of the UIFormInfo table. A tap that something else would take is not made, and logged as an
// error naming what took it and where.
// "locate <formId> <child/path>" writes that child's screen rectangle (origin bottom-left) to the
// trace as {"ev":"locate","form","path","x","y","width","height","active"}, x and y its centre,
// so a test outside the program can point and press there with real input; the path may hold
// spaces. "texts <formId>" writes the texts of the form's shown labels as
// {"ev":"texts","form","labels":[{"path","text"}]}, so such a test can read what a player reads.
namespace engine {
class UIFormLogic;
}

namespace Vorn::Main {

class FormClickVerb {
 public:
  // Registers the verb with the script runner (once per process is enough; again is harmless).
  static void Register();
  // Taps the child; false (logged) for a malformed id, a form that is not open, no such child or
  // a child that would not take the tap.
  static bool Click(const char* formId, const char* path);
  // Traces the child's screen rectangle; false (logged) for a form that is not open or no child.
  static bool Locate(const char* formId, const char* path);
  // Traces the texts of the form's active labels; false (logged) for a form that is not open.
  static bool Texts(const char* formId);

 private:
  static engine::UIFormLogic* FindOpenForm(const char* verb, const char* formId);
};

}  // namespace Vorn::Main

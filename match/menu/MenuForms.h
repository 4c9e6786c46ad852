#pragma once
// Start-up wiring of the controller and menu forms: a template builder per form at its form asset
// path (MenuTemplates), the forms by id for the match layer (groups as in the UIFormInfo table),
// and the script verbs click, touch, stick and release.
namespace Vorn::Main {

class MenuForms {
 public:
  static void Register();
  static void Unregister();
};

}  // namespace Vorn::Main

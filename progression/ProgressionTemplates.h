#pragma once
// The object trees of the progression forms (toast, review, update, settings, home, achievements),
// registered with the asset registry under their form assets. The child names are the ones the
// forms look up and the ones scripts click.
namespace Vorn::Main {

class ProgressionTemplates {
 public:
  static void Register();
  static void Unregister();
};

}  // namespace Vorn::Main

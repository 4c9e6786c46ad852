#pragma once
// Plain forms for menu forms whose own templates are not part of the program yet, so the start-up
// can end on the home form. A form that has a template keeps it.
namespace Vorn::Main {

class StandInForms {
 public:
  // Registers a plain form for the home form (1001) and the game list (1002) when their asset
  // paths have no template. Returns how many were registered.
  static int RegisterMissing();
};

}  // namespace Vorn::Main

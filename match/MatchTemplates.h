#pragma once
// Templates of the match forms (countdown, win banner, dice, turn), registered by asset path so
// the form manager can build them: full-screen forms with the children each form binds.
namespace Vorn::Main {

class MatchTemplates {
 public:
  // Registers every match form template; safe to call more than once.
  static void Register();
};

}  // namespace Vorn::Main

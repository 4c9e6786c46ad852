#pragma once
// The procedure of the menus: the home form (1001) on the first entry of a run, and after a match
// the forms the match flow queued or the game list of the last player count.
#include <any>
#include <functional>
#include <typeindex>
#include <vector>

#include "shell/procedure/ProcedureBase.h"

namespace Vorn::Main {

class ProcedureMain : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return false; }
  void OnEnter(engine::ProcedureFsm& procedureOwner) override;
  std::string Name() const override { return "ProcedureMain"; }

  // What the match flow supplies: its queued form ids (emptied after they open) and the player
  // count of the last match, the game list's user data.
  struct MatchHooks {
    std::function<std::vector<int>*()> openUIList;
    std::function<std::any()> lastPlayerCount;
  };
  static inline MatchHooks Hooks;

  engine::ProcedureFsm* ProcedureOwner() const { return m_procedureOwner; }

  // What the game-enter handler of the match flow calls once it has kept the match data: the run
  // is no longer on its first entry, and the machine kept at the last entry changes to the match's
  // procedure. Nothing happens before the first entry.
  void EnterGame(std::type_index gamingProcedure);

 private:
  engine::ProcedureFsm* m_procedureOwner = nullptr;
};

}  // namespace Vorn::Main

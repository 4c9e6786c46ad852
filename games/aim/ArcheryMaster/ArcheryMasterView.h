#pragma once
// The ArcheryMaster HUD (form 302001): one touch area per seat over its half of the screen (the
// second only when a second person plays), one distance cue per seat and the pause button, since
// no controller form opens one. The manager opens it with the match's GamingData.
#include <any>
#include <array>

#include "match/MatchUiForm.h"

namespace Vorn::Main {

class ArcheryMasterClickItem;
class ArcheryMasterCueItem;

class ArcheryMasterView : public MatchUiForm {
 public:
  static constexpr const char* hintKey = "ArcheryMaster/AimHint";

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void SetCueItem(int playerIndex, float dis);
  void ArcheryMasterInitCueItem();

  ArcheryMasterClickItem* ClickItem(int playerIndex) const;
  ArcheryMasterCueItem* CueItem(int playerIndex) const;

 private:
  std::array<ArcheryMasterClickItem*, 2> _playerClick{};
  std::array<ArcheryMasterCueItem*, 2> _archeryMasterCueItem{};
};

}  // namespace Vorn::Main

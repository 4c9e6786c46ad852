/*
 * Shows how far a seat's view is from its opponent, with a picture chosen once by Init and a text
 * renewed by SetDis.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterCueItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "framework/VornString.h"

namespace Vorn::Main {

void ArcheryMasterCueItem::Init(int playerindex) {
  if (_playerImage == nullptr) return;
  Vorn::UIUtils::ReplaceImageAtlasInModules(
      _playerImage, std::string("ArcheryMaster/") + (playerindex == 1 ? "archerymaster_renzhe" : "archerymaster_wushi"),
      false);
}

std::string ArcheryMasterCueItem::Format(float dis) { return Vorn::VornString::Format("{0:0.0}m", dis); }

void ArcheryMasterCueItem::SetDis(float dis) {
  // The limit itself counts as shown: 7 gives "7.0m", while 6.9 hides the content and leaves the
  // old text unchanged.
  const bool shown = dis >= shownFrom;
  if (content != nullptr) content->SetActive(shown);
  if (shown && _disText != nullptr) _disText->SetText(Format(dis));
}

}  // namespace Vorn::Main

/*
 * Writes a player's score and pickup levels into the badge's texts and switches its marks on and
 * off. Every widget pointer is tested before use, so a badge that lacks some parts still works.
 */
#include "games/arena/VirusShooting/VirusShootingItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameCommonUtils.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void VirusShootingItem::ResetItem() {
  for (engine::Text* text : {_scoreTxt, _fireRateTxt, _damageTxt})
    if (text != nullptr) text->SetText("0");
  if (_fireRateObj != nullptr) _fireRateObj->SetActive(false);
  if (_damageObj != nullptr) _damageObj->SetActive(false);
}

void VirusShootingItem::SetBgColor(int playerIndex) {
  const engine::Color colour = GameCommonUtils::GetPlayerColor(playerIndex);
  if (_scoreBg != nullptr) _scoreBg->SetColor(colour);
  FormLayout::InkOn(_scoreTxt, colour);
}

void VirusShootingItem::SetScore(int score) {
  if (_scoreTxt != nullptr) _scoreTxt->SetText(std::to_string(score));
}

// Level 1 is the starting level and hides the mark; level 3 shows it with the text 3. The other
// two kinds have no mark and are ignored.
void VirusShootingItem::SetBuff(VirusShootingBuffType buffType, int buffNum) {
  engine::GameObject* mark = nullptr;
  engine::Text* text = nullptr;
  if (buffType == VirusShootingBuffType::Damage) {
    mark = _damageObj;
    text = _damageTxt;
  } else if (buffType == VirusShootingBuffType::FireRate) {
    mark = _fireRateObj;
    text = _fireRateTxt;
  } else {
    return;
  }
  if (mark != nullptr) mark->SetActive(buffNum != 1);
  if (buffNum != 1 && text != nullptr) text->SetText(std::to_string(buffNum));
}

}  // namespace Vorn::Main

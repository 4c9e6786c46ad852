/*
 * Writes a seat's values into badge widgets that may be unset, and keeps no state of its own. The
 * two weapon setters fill in text and icon before they switch their object on, and hide it when
 * the level is too low.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "match/GameCommonUtils.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void ZombieSurvivalItem::SetBGColor(int playerIndex) {
  const engine::Color colour = GameCommonUtils::GetPlayerColor(playerIndex);
  if (_imgBG != nullptr) _imgBG->SetColor(colour);
  for (engine::Text* text : {_scoreTxt, _txtRoundWeaponLevel, _txtShootWeaponLevel}) FormLayout::InkOn(text, colour);
}

void ZombieSurvivalItem::SetScore(int score) {
  if (_scoreTxt != nullptr) _scoreTxt->SetText(std::to_string(score));
}

// The hand weapon's icon and level stay as they are; only the score and the blades go back.
void ZombieSurvivalItem::ResetItem() {
  if (_scoreTxt != nullptr) _scoreTxt->SetText("0");
  if (_objRoundWeapon != nullptr) _objRoundWeapon->SetActive(false);
}

void ZombieSurvivalItem::SetRoundWeapon(int roundWeaponLevel, int weaponType) {
  if (_objRoundWeapon == nullptr) return;
  // Level 0 means no blades, so it hides the group and leaves the old text and icon in place.
  if (roundWeaponLevel <= 0) {
    _objRoundWeapon->SetActive(false);
    return;
  }
  if (_txtRoundWeaponLevel != nullptr) _txtRoundWeaponLevel->SetText("lv" + std::to_string(roundWeaponLevel));
  if (_imgRoundWeapon != nullptr)
    Vorn::UIUtils::ReplaceImageAtlasInModules(_imgRoundWeapon, "ZombieSurvival/round" + std::to_string(weaponType),
                                              true);
  _objRoundWeapon->SetActive(true);
}

void ZombieSurvivalItem::SetShootWeapon(int shootWeaponLevel, int weaponType) {
  if (_imgShootWeapon == nullptr) return;
  // Here only a negative level hides the icon: level 0 is still shown, as "lv0", unlike the blades
  // above.
  if (shootWeaponLevel < 0) {
    _imgShootWeapon->gameObject()->SetActive(false);
    return;
  }
  if (_txtShootWeaponLevel != nullptr) _txtShootWeaponLevel->SetText("lv" + std::to_string(shootWeaponLevel));
  Vorn::UIUtils::ReplaceImageAtlasInModules(_imgShootWeapon, "ZombieSurvival/shoot" + std::to_string(weaponType), true);
  _imgShootWeapon->gameObject()->SetActive(true);
}

}  // namespace Vorn::Main

#pragma once
// The in-game package picker (forms 400001 and 400002, which differ only in their templates): it
// pauses the match while open and lets the player unlock packages with gold and choose which ones
// the game uses. Every package event redraws it.
#include <vector>

#include "progression/PackageRows.h"
#include "shell/UiForm.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GamePackageUnlockEventArgs;
class GamePackageUpdateEventArgs;

class GamingPackageView : public UiForm {
 public:
  // Set in the form's template.
  engine::Image* _imgBG = nullptr;
  std::vector<engine::Image*> _imgPropBG;
  engine::Image* _imgIcon = nullptr;
  engine::Text* _txtEquip = nullptr;
  engine::Text* _txtPackage = nullptr;
  // The slot and cell rows with their templates; the lists hold what was made so far.
  PackageRows rows;

  int _gameID = 0;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void SetBGColor();
  void RefreshPackageItem();
  void OnPackageUnlock(const GamePackageUnlockEventArgs& e);
  void OnPackageUpdate(const GamePackageUpdateEventArgs& e);
  void OnCloseButtonClick();

 private:
};

}  // namespace Vorn::Main

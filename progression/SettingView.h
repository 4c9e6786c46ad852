#pragma once
// The settings form (1005): the volume of the sound group "Sound" and the language.
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Language.h"
#include "shell/UiForm.h"

namespace engine {
class Dropdown;
class Slider;
}  // namespace engine

namespace Vorn::Main {

class SettingView : public UiForm {
 public:
  // The selectable languages in drop-down order, with their fixed labels.
  static const std::vector<std::pair<std::string, engine::Language>>& LanguagesList();

  engine::Slider* _slider = nullptr;              // template child "Slider"
  engine::Dropdown* _languageDropDown = nullptr;  // template child "LanguageDropDown"

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnSoundSliderChange();
  void OnLanguageClick(int index);
  void OnOKBtnClick() { Close(true); }
  void OnCloseBtnClick() { Close(true); }

 private:
  bool filling_ = false;
};

}  // namespace Vorn::Main

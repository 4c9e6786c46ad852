/*
 * Runs the settings form. OnInit finds the controls and attaches the listeners, and OnOpen fills
 * the controls from the current volume and language each time the form opens. A change by the
 * player takes effect at once through the listeners and does not wait for the OK button. The
 * filling_ flag is shared by both sides and keeps the filling from being taken for a player's
 * change.
 */
#include "progression/SettingView.h"

#include "engine/app/LocalizationComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "framework/GameEntryBase.h"
#include "progression/FormChildren.h"
#include "shell/Constant.h"
#include "shell/SoundExtension.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

// The place in this list is also the drop-down's option index, so OnOpen and OnLanguageClick must
// both use it in this order. Each name is written in its own language and is not localised.
const std::vector<std::pair<std::string, engine::Language>>& SettingView::LanguagesList() {
  using L = engine::Language;
  static const std::vector<std::pair<std::string, L>> list = {
      {"English", L::English},
      {"Español", L::Spanish},
      {"Português", L::PortuguesePortugal},
      {"Tiếng Việt", L::Vietnamese},
      {"Indonesia", L::Indonesian},
      {"Pilipino", L::Filipino},
      {"ภาษาไทย", L::Thai},
      {"हिंदी", L::Hindi},
      {"繁體中文", L::ChineseTraditional},
      {"简体中文", L::ChineseSimplified},
      {"日本語", L::Japanese},
      {"한국어", L::Korean},
  };
  return list;
}

void SettingView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  // A control that is already set is kept, and only an empty pointer is looked up by name.
  if (!_slider) _slider = FormChildren::Find<engine::Slider>(transform(), "Slider");
  if (!_languageDropDown) _languageDropDown = FormChildren::Find<engine::Dropdown>(transform(), "LanguageDropDown");
  if (_slider)
    _slider->onValueChanged().AddListener([this](float) {
      if (!filling_) OnSoundSliderChange();
    });
  if (_languageDropDown)
    _languageDropDown->onValueChanged().AddListener([this](int index) {
      if (!filling_) OnLanguageClick(index);
    });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "OKButton"))
    b->onClick().AddListener([this] { OnOKBtnClick(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "CloseButton"))
    b->onClick().AddListener([this] { OnCloseBtnClick(); });
}

void SettingView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  // Rebuilding the options may raise the change event, which would switch the language. The flag
  // has to be cleared on every way out, or the controls would stay without effect.
  filling_ = true;
  if (_slider)
    _slider->SetValueWithoutNotify(SoundExtension::GetVolume(GameEntryBase::Sound, SoundExtension::SoundGroupName));
  if (_languageDropDown) {
    _languageDropDown->ClearOptions();
    std::vector<std::string> labels;
    for (const auto& entry : LanguagesList()) labels.push_back(entry.first);
    _languageDropDown->AddOptions(labels);
    // Stays -1 when there is no localisation component or its language is not in the list.
    int selected = -1;
    if (GameEntryBase::Localization) {
      for (size_t i = 0; i < LanguagesList().size(); ++i)
        if (LanguagesList()[i].second == GameEntryBase::Localization->language()) selected = static_cast<int>(i);
    }
    _languageDropDown->SetValueWithoutNotify(selected);
  }
  filling_ = false;
}

void SettingView::OnSoundSliderChange() {
  if (!_slider) return;
  // Stored as well as applied, so the next launch keeps the player's volume.
  SoundExtension::SetVolume(GameEntryBase::Sound, SoundExtension::SoundGroupName, _slider->value());
  // Played after the new volume is set, so the player hears the level just chosen.
  SoundExtension::PlaySound(GameEntryBase::Sound, SoundID::Click);
}

void SettingView::OnLanguageClick(int index) {
  // Valid indexes are 0 to 11 for the twelve languages; -1, meaning no selection, is ignored.
  if (index < 0 || index >= static_cast<int>(LanguagesList().size())) return;
  engine::Language language = LanguagesList()[index].second;
  // The framework's switch reloads the dictionary so every open form relocalises; without the
  // configuration component only the language changes.
  if (GameEntryBase::VornConfig)
    GameEntryBase::SetLanguage(language);
  else if (GameEntryBase::Localization)
    GameEntryBase::Localization->SetLanguage(language);
  if (GameEntryBase::Setting)
    GameEntryBase::Setting->SetString(Constant::Setting::Language, engine::LanguageName(language));
}

}  // namespace Vorn::Main

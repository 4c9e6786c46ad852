/*
 * Writes the dictionary text for a key into the label on the same object, at creation and whenever
 * SetKey is called.
 */
#include "framework/UILocalization.h"

#include "engine/app/LocalizationComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"

namespace Vorn {

engine::Text* UILocalization::Text() {
  if (m_Text == nullptr) m_Text = GetComponent<engine::Text>();
  return m_Text;
}

void UILocalization::Awake() {
  Text();
  // Disabling does not stop later SetKey or SetText calls, which are direct calls and do not
  // depend on the enabled state.
  SetEnabled(false);
  SetText();
}

// m_Values is kept, so values set for the former key also go into the new text.
void UILocalization::SetKey(const std::string& key) {
  m_Key = key;
  SetText();
}

void UILocalization::SetText() {
  if (m_Key.empty()) {
    VornDebug::Error("Key is null or empty!");
    return;
  }
  engine::Text* label = Text();
  if (label == nullptr || GameEntryBase::Localization == nullptr) return;
  label->SetText(m_Values.empty() ? GameEntryBase::Localization->GetString(m_Key)
                                  : GameEntryBase::Localization->GetStringWithArgs(m_Key, m_Values));
}

}  // namespace Vorn

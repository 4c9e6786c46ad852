/*
 * Passes download progress on to the form's slider and text. The description's active state
 * doubles as the first-call flag, so the two widgets appear together with the first values.
 */
#include "shell/startup/UpdateResourceForm.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Vorn::Main {

void UpdateResourceForm::SetProgress(float progress, const std::string& description) {
  if (m_DescriptionText && !m_DescriptionText->gameObject()->activeSelf()) {
    m_DescriptionText->gameObject()->SetActive(true);
    if (m_ProgressSlider) m_ProgressSlider->gameObject()->SetActive(true);
  }
  if (m_ProgressSlider) m_ProgressSlider->SetValue(progress);
  if (m_DescriptionText) m_DescriptionText->SetText(description);
}

}  // namespace Vorn::Main

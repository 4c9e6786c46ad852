/*
 * Switches a label between grey and its own look, which is recorded on Awake or on the first
 * SetGrayable, whichever comes first.
 */
#include "progression/shop/GrayableText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Vorn::Main {

void GrayableText::Awake() { Remember(); }

void GrayableText::Remember() {
  // Recording again after greying would take grey for the original look.
  if (remembered_) return;
  _text = gameObject()->GetComponent<engine::Text>();
  if (!_text) return;
  _sourceTextFontAsset = _text->material();
  _sourceColor = _text->color();
  remembered_ = true;
}

void GrayableText::SetGrayable(bool active) {
  Remember();
  if (!_text) return;
  _text->SetMaterial(active ? grayTextFont : _sourceTextFontAsset);
  _text->SetColor(active ? grayColor : _sourceColor);
}

}  // namespace Vorn::Main

/*
 * Mirrors a toggle onto two lists of objects, which may be filled after Awake because they are
 * read afresh at each change.
 */
#include "progression/shop/ShopTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Vorn::Main {

void ShopTab::Awake() {
  tg = gameObject()->GetComponent<engine::Toggle>();
  if (tg) tg->onValueChanged().AddListener([this](bool chosen) { OnValueChanged(chosen); });
}

void ShopTab::OnValueChanged(bool chosen) {
  for (engine::GameObject* o : checkObjects)
    if (o) o->SetActive(chosen);
  for (engine::GameObject* o : uncheckObjects)
    if (o) o->SetActive(!chosen);
}

}  // namespace Vorn::Main

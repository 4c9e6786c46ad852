#pragma once
// Binds the label on its object to a dictionary key. It acts only as a key holder: it disables
// itself when created and sets the label's text from the current dictionary.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace Vorn {

class UILocalization : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(UILocalization)

  const std::string& Key() const { return m_Key; }
  // The label on the same object, looked up on first use.
  engine::Text* Text();

  void SetKey(const std::string& key);
  // The dictionary's text for the key, with m_Values put in its places ({0}, {1}, ...) when there
  // are any; a key-less label logs "Key is null or empty!".
  void SetText();

  void Awake() override;

  std::string m_Key;
  std::vector<std::string> m_Values;

 private:
  engine::Text* m_Text = nullptr;
};

}  // namespace Vorn

#pragma once
// A text label that understands two kinds of markup: inline images written as quad tags
// (<quad name=SPRITE size=N width=W />: a square image of N units at the tag's place) and links
// written as anchor tags (<a href=TARGET>text</a>: the text stays, the tags go, and a click inside
// the link's text raises `onHrefClick` with its target). The label's mesh has four vertices per
// character of the text it lays out, tags included, which is what the indices below count.
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
}

namespace Vorn {

class LinkImageText : public engine::Text, public engine::IPointerClickHandler {
 public:
  COMPONENT_CLONEABLE(LinkImageText)

  struct HrefInfo {
    int startIndex = 0;  // first vertex of the link's visible text
    int endIndex = 0;    // last vertex of it
    std::string name;    // the target
    std::vector<engine::Rect> boxes;
  };
  using HrefClickEvent = engine::UiEvent<const std::string&>;

  // How inline sprites are found by name; unset: the engine's named sprites.
  static std::function<bool(const std::string& name, engine::SpriteInfo& sprite)> funLoadSprite;

  HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
  float preferredHeight() const override;
  void SetVerticesDirty() override;
  void OnPopulateMesh(engine::VertexHelper& toFill) override;
  void EmitDraw(engine::DrawList& list, const engine::UiDrawState& state) override;
  std::string GetOutputText(const std::string& outputText);
  void OnPointerClick(engine::PointerEventData& eventData) override;

  const std::string& outputText() const { return m_OutputText; }
  const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }
  const std::vector<engine::Image*>& images() const { return m_ImagesPool; }

 private:
  void UpdateQuadImage();

  std::string m_OutputText;
  std::vector<engine::Image*> m_ImagesPool;
  std::vector<int> m_ImagesVertexIndex;
  std::vector<HrefInfo> m_HrefInfos;
  HrefClickEvent m_OnHrefClick;
  bool swapping_ = false;  // the output text is swapped in for a layout
};

}  // namespace Vorn

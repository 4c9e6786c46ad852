/*
 * Lays out text with inline images and clickable links. Parsing strips the link tags from the
 * label's text, records each link's vertex range, and matches each image tag to a pooled child
 * image. Populating the mesh then lays out the stripped text, moves the images onto their tags'
 * vertices and turns link ranges into boxes, which clicks are tested against. Populating uses up
 * the image indices, so parsing has to run again before the next mesh, as EmitDraw does. The
 * label's own text keeps its markup throughout.
 */
#include "framework/ui/LinkImageText.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VertexHelper.h"

namespace Vorn {

using engine::Image;
using engine::RectTransform;
using engine::Vector2;

std::function<bool(const std::string&, engine::SpriteInfo&)> LinkImageText::funLoadSprite;

namespace {

// "." of the patterns matches line breaks too.
const std::regex& ImageRegex() {
  static const std::regex r(R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
  return r;
}
const std::regex& HrefRegex() {
  static const std::regex r(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
  return r;
}

// Characters (code points) in a UTF-8 range: the label lays out one glyph, four vertices, each.
int Chars(const std::string& s, size_t from, size_t to) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of "aé"
  // count as 2 characters.
  int n = 0;
  for (size_t i = from; i < to && i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// Besides returning the stripped text this replaces m_HrefInfos, so the boxes of the earlier links
// are gone until the next mesh is populated.
std::string LinkImageText::GetOutputText(const std::string& input) {
  std::string builder;
  m_HrefInfos.clear();
  size_t position = 0;
  for (auto it = std::sregex_iterator(input.begin(), input.end(), HrefRegex()); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    builder.append(input, position, static_cast<size_t>(m.position(0)) - position);
    HrefInfo info;
    // Counted in the text built so far, with earlier link tags already removed. With 5 characters
    // before a link of 3, the range is 20 to (5 + 3) * 4 - 1 = 31.
    const int length = Chars(builder, 0, builder.size());
    info.startIndex = length * 4;
    info.endIndex = (length + Chars(m.str(2), 0, m.str(2).size())) * 4 - 1;
    info.name = m.str(1);
    m_HrefInfos.push_back(std::move(info));
    builder += m.str(2);
    position = static_cast<size_t>(m.position(0) + m.length(0));
  }
  builder.append(input, position, std::string::npos);
  return builder;
}

void LinkImageText::UpdateQuadImage() {
  m_OutputText = GetOutputText(text());
  m_ImagesVertexIndex.clear();
  for (auto it = std::sregex_iterator(m_OutputText.begin(), m_OutputText.end(), ImageRegex());
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // Index of the fourth vertex of the tag's first character: with 2 characters before the tag it
    // is 2 * 4 + 3 = 11, and that glyph owns vertices 8 to 11.
    m_ImagesVertexIndex.push_back(Chars(m_OutputText, 0, static_cast<size_t>(m.position(0))) * 4 + 3);
    // Destroyed children are dropped first. An empty pool then adopts images already below this
    // object, so they are used before new ones are made; the label's own object is left out.
    std::erase_if(m_ImagesPool, [](Image* image) { return image == nullptr || image->IsDestroyed(); });
    if (m_ImagesPool.empty())
      for (Image* image : gameObject()->GetComponentsInChildren<Image>())
        if (image->gameObject() != gameObject()) m_ImagesPool.push_back(image);
    if (m_ImagesVertexIndex.size() > m_ImagesPool.size()) {
      RectTransform* rt = RectTransform::CreateObject("Image", transform());
      rt->gameObject()->SetLayer(gameObject()->layer());
      rt->SetLocalPosition({0, 0, 0});
      rt->SetLocalScale({1, 1, 1});
      m_ImagesPool.push_back(rt->gameObject()->AddComponent<Image>());
    }
    // The first tag takes the first pooled image, the second tag the second, and so on, so images
    // are reused from one parse to the next.
    Image* image = m_ImagesPool[m_ImagesVertexIndex.size() - 1];
    const std::string name = m.str(1);
    if (!image->sprite() || image->sprite()->name != name) {
      engine::SpriteInfo sprite;
      if (funLoadSprite && funLoadSprite(name, sprite))
        image->SetSprite(sprite);
      else
        image->SetSprite(name);
    }
    const float size = std::strtof(m.str(2).c_str(), nullptr);
    if (RectTransform* rt = image->rectTransform()) {
      // Placed from the label's pivot, in the label's local space.
      if (RectTransform* own = rectTransform()) rt->SetAnchors(own->pivot(), own->pivot());
      rt->SetSizeDelta({size, size});
    }
    image->SetEnabled(true);
  }
  // Images beyond the number of tags are switched off but stay in the pool for a longer text.
  for (size_t i = m_ImagesVertexIndex.size(); i < m_ImagesPool.size(); ++i)
    if (m_ImagesPool[i] != nullptr && !m_ImagesPool[i]->IsDestroyed()) m_ImagesPool[i]->SetEnabled(false);
}

void LinkImageText::SetVerticesDirty() {
  // During a swap text() is the stripped text; parsing that would find no link tags and empty
  // m_HrefInfos.
  if (!swapping_ && gameObject() != nullptr) UpdateQuadImage();
  engine::Text::SetVerticesDirty();
}

// Measures the stripped text of the latest parse, so link tags add no height.
float LinkImageText::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  return PreferredHeightOf(m_OutputText, rt != nullptr ? rt->rect().width : 0) / pixelsPerUnit();
}

void LinkImageText::OnPopulateMesh(engine::VertexHelper& toFill) {
  // The stripped text stands in only for the base layout. The flag goes up before the first
  // SetText and down after the second, so that neither call starts a parse.
  const std::string original = text();
  swapping_ = true;
  SetText(m_OutputText);
  engine::Text::OnPopulateMesh(toFill);
  SetText(original);
  swapping_ = false;

  const int count = toFill.currentVertCount();
  for (size_t i = 0; i < m_ImagesVertexIndex.size() && i < m_ImagesPool.size(); ++i) {
    const int endIndex = m_ImagesVertexIndex[i];
    Image* image = m_ImagesPool[i];
    if (endIndex >= count || image == nullptr) continue;  // cut off by the label's bounds
    RectTransform* rt = image->rectTransform();
    const Vector2 size = rt != nullptr ? rt->sizeDelta() : Vector2(0, 0);
    engine::UIVertex v;
    toFill.PopulateUIVertex(v, endIndex);
    // The image's position lies half its size right of and above the vertex: size 20 at (30, -10)
    // gives (40, 0).
    if (rt != nullptr) rt->SetAnchoredPosition({v.position.x + size.x / 2, v.position.y + size.y / 2});
    engine::UIVertex corner;
    toFill.PopulateUIVertex(corner, endIndex - 3);
    // The placeholder glyph collapses to one corner and is not seen.
    for (int j = endIndex; j > endIndex - 3; --j) {
      engine::UIVertex copy = v;
      copy.position = corner.position;
      toFill.SetUIVertex(copy, j);
    }
  }
  m_ImagesVertexIndex.clear();

  for (HrefInfo& link : m_HrefInfos) {
    link.boxes.clear();
    // A link that starts beyond the mesh gets no boxes and so cannot be clicked.
    if (link.startIndex >= count) continue;
    engine::UIVertex v;
    toFill.PopulateUIVertex(v, link.startIndex);
    Vector2 mn(v.position.x, v.position.y), mx = mn;
    for (int i = link.startIndex; i < link.endIndex && i < count; ++i) {
      toFill.PopulateUIVertex(v, i);
      const Vector2 p(v.position.x, v.position.y);
      // Within a line x does not fall below the box's left edge. If a box spans x 80 to 120 and
      // the next vertex is at 0, the box is closed and a new one starts there.
      if (p.x < mn.x) {  // the link goes on on a new line
        link.boxes.push_back(engine::Rect::MinMax(mn, mx));
        mn = mx = p;
      } else {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
      }
    }
    link.boxes.push_back(engine::Rect::MinMax(mn, mx));
  }
}

void LinkImageText::EmitDraw(engine::DrawList& list, const engine::UiDrawState& state) {
  // The images and link boxes follow the mesh; the text drawn is the output text.
  UpdateQuadImage();
  engine::VertexHelper vh;
  BuildMesh(vh);
  const std::string original = text();
  swapping_ = true;
  SetText(m_OutputText);
  engine::Text::EmitDraw(list, state);
  SetText(original);
  swapping_ = false;
}

// The boxes are in the label's local space, so the press is converted first. The first box that
// contains it raises one event, and a press outside the boxes raises none.
void LinkImageText::OnPointerClick(engine::PointerEventData& eventData) {
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), eventData.position,
                                                                        eventData.pressEventCamera(), local))
    return;
  for (const HrefInfo& link : m_HrefInfos)
    for (const engine::Rect& box : link.boxes)
      if (box.Contains(local)) {
        m_OnHrefClick.Invoke(link.name);
        return;
      }
}

}  // namespace Vorn

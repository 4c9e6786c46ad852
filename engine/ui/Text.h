#pragma once
// A UI text label: text with optional rich-text tags (<color=#RRGGBB[AA]> or a colour name,
// <b>, <i>, <size=N>, and their closing tags), a font size in UI units, an alignment, wrapping
// and a colour. The label's mesh has four vertices per character of its text (tags included,
// one quad per Unicode code point, in text order: top-left, top-right, bottom-right,
// bottom-left); tag characters and line breaks get empty quads at the pen position. The renderer
// draws the text itself with the packaged font; the metrics used for layout here (advance and
// line height per font size) can be replaced by the renderer's through SetMetrics.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic, public ILayoutElement {
 public:
  // Advance of one code point at a font size, in UI units.
  using AdvanceFn = std::function<float(uint32_t codePoint, float fontSize)>;
  struct Metrics {
    AdvanceFn advance;          // default: 0.55 em, 1 em for wide (CJK) characters
    float lineHeightEm = 1.2f;  // line height per font size
  };
  static void SetMetrics(Metrics m);
  static const Metrics& metrics();

  // One character of the laid-out text.
  struct Glyph {
    uint32_t codePoint = 0;
    bool visible = false;          // false for tag characters, line breaks and characters cut off
    Vector2 min{0, 0}, max{0, 0};  // box in local space
    Color color = Color::White();
    int line = 0;
  };

  COMPONENT_CLONEABLE(Text)

  const std::string& text() const { return text_; }
  void SetText(const std::string& t) {
    text_ = t;
    SetVerticesDirty();
  }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s) {
    fontSize_ = s;
    SetVerticesDirty();
  }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) {
    alignment_ = a;
    SetVerticesDirty();
  }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool v) {
    richText_ = v;
    SetVerticesDirty();
  }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v) {
    lineSpacing_ = v;
    SetVerticesDirty();
  }
  HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { hWrap_ = m; }
  VerticalWrapMode verticalOverflow() const { return vWrap_; }
  void SetVerticalOverflow(VerticalWrapMode m) { vWrap_ = m; }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) { fontStyle_ = s; }
  // The font asset's name; empty is the packaged font.
  const std::string& font() const { return font_; }
  void SetFont(const std::string& name) {
    font_ = name;
    SetAllDirty();
  }
  // Layout units per pixel of the metrics; the metrics here work in UI units.
  float pixelsPerUnit() const { return 1; }

  // The text without recognised rich-text tags.
  std::string PlainText() const;
  // Width of the longest line without wrapping, and the height at the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // The same for another text with this label's settings (wrapping at `width` when > 0).
  float PreferredWidthOf(const std::string& text) const;
  float PreferredHeightOf(const std::string& text, float width) const;

  // Lays out `text` (this label's text by default) in the label's rectangle.
  std::vector<Glyph> Layout() const { return LayoutText(text_, true); }
  std::vector<Glyph> LayoutText(const std::string& text, bool clipToRect) const;

  void OnPopulateMesh(VertexHelper& vh) override;
  void EmitDraw(DrawList& list, const UiDrawState& state) override;

 private:
  struct Char {
    uint32_t cp;
    bool tag;
    Color color;
    bool colored;
    float size;
    float quad = 0;  // the first character of an inline-image tag: the image's width, as space
  };
  std::vector<Char> Parse(const std::string& text) const;
  std::vector<Glyph> LayoutChars(const std::vector<Char>& chars, float width, float height, bool wrap, bool clip,
                                 int* lineCount, float* maxLineWidth) const;

  // The runs EmitDraw draws (in local space), kept with what they were laid out from: a label
  // is laid out again only when its text, settings, colour, rectangle or the metrics changed.
  struct Run {
    std::string text;
    Vector2 min, max;
    Color color;
    int alignment;
    float size;
    bool wrap;
  };
  struct RunsKey {
    std::string text;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = false;
    float lineSpacing = 0;
    HorizontalWrapMode hWrap = HorizontalWrapMode::Wrap;
    VerticalWrapMode vWrap = VerticalWrapMode::Truncate;
    Color color;
    Rect rect;
    uint64_t metricsVersion = 0;  // 0: never laid out
    bool operator==(const RunsKey&) const = default;
  };
  const std::vector<Run>& Runs();

  std::vector<Run> runs_;
  RunsKey runsKey_;
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  float lineSpacing_ = 1;
  HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
  FontStyle fontStyle_ = FontStyle::Normal;
  std::string font_;
};

}  // namespace engine

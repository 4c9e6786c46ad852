/*
 * Turns a string with rich text tags into positioned glyphs and then into draw items. Parse yields
 * one entry per code point, tags included, and LayoutChars returns one glyph per entry, so an
 * index means the same character at every stage. Runs merges glyphs into stretches of equal style
 * and caches them, and EmitDraw transforms those to the screen. Preferred sizes come from the same
 * layout, so measuring and drawing agree on line breaks.
 */
#include "engine/ui/Text.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Estimates an advance without a font: East Asian wide ranges and everything from 0x1F300 up take
// a full em, the rest 0.55. At size 20 that is 20 against 11.
float DefaultAdvance(uint32_t cp, float size) {
  bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
              (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
              (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x1F300;
  return size * (wide ? 1.0f : 0.55f);
}

// Counts the metrics set, so that laid-out labels know when to lay out again.
uint64_t& MetricsVersion() {
  static uint64_t version = 1;
  return version;
}

Text::Metrics& MetricsRef() {
  static Text::Metrics m{DefaultAdvance, 1.2f};
  return m;
}

// Names match in any case. Green is the half-bright one, and lime is full green. An unknown name
// gives nullopt, which makes Parse show the tag as plain text.
std::optional<Color> NamedColor(std::string v) {
  for (auto& ch : v) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (!v.empty() && v[0] == '#') return Color::FromHex(v);
  static const std::pair<const char*, Color> names[] = {
      {"red", {1, 0, 0, 1}},         {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},         {"yellow", {1, 1, 0, 1}},
      {"cyan", {0, 1, 1, 1}},        {"aqua", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
      {"fuchsia", {1, 0, 1, 1}},     {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"orange", {1, 0.647f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.647f, 0.165f, 0.165f, 1}},
      {"lime", {0, 1, 0, 1}},        {"navy", {0, 0, 0.5f, 1}},       {"teal", {0, 0.5f, 0.5f, 1}},
      {"olive", {0.5f, 0.5f, 0, 1}}, {"maroon", {0.5f, 0, 0, 1}},     {"silver", {0.75f, 0.75f, 0.75f, 1}}};
  for (auto& [n, c] : names)
    if (v == n) return c;
  return std::nullopt;
}

// Strips quotes only when both ends carry the same one.
std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

// Missing parts get defaults, so the layout can call advance unchecked. Raising the version makes
// cached runs rebuild.
void Text::SetMetrics(Metrics m) {
  if (!m.advance) m.advance = DefaultAdvance;
  if (m.lineHeightEm <= 0) m.lineHeightEm = 1.2f;
  MetricsRef() = std::move(m);
  ++MetricsVersion();
}
const Text::Metrics& Text::metrics() { return MetricsRef(); }

// Tag characters stay in the result, marked as tags, so indices match the source's code points.
// Open colours and sizes are kept on stacks, and the innermost one applies.
std::vector<Text::Char> Text::Parse(const std::string& text) const {
  std::vector<uint32_t> cps = DecodeUtf8(text);
  std::vector<Char> out;
  out.reserve(cps.size());
  std::vector<Color> colors;
  std::vector<float> sizes;
  size_t i = 0;
  while (i < cps.size()) {
    if (richText_ && cps[i] == '<') {
      // The search gives up after 128 code points or at another '<', so in "<<b>" the first '<' is
      // printed and the second opens the tag.
      size_t close = i + 1;
      while (close < cps.size() && close < i + 128 && cps[close] != '>' && cps[close] != '<') ++close;
      if (close < cps.size() && cps[close] == '>') {
        std::string tag;
        for (size_t k = i + 1; k < close; ++k) AppendUtf8(tag, cps[k]);
        bool known = true;
        // Only for matching. Lowering byte by byte keeps the length, so offsets found here also
        // hold in the original tag.
        std::string lower = tag;
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (lower.rfind("color=", 0) == 0) {
          auto c = NamedColor(Unquote(tag.substr(6)));
          if (c)
            colors.push_back(*c);
          else
            known = false;
        } else if (lower == "/color") {
          // A closing tag with nothing open is still hidden; it just changes nothing.
          if (!colors.empty()) colors.pop_back();
        } else if (lower.rfind("size=", 0) == 0) {
          char* end = nullptr;
          std::string v = Unquote(tag.substr(5));
          float s = std::strtof(v.c_str(), &end);
          // Any leading positive number is enough: "20px" counts as 20.
          if (end != v.c_str() && s > 0)
            sizes.push_back(s);
          else
            known = false;
        } else if (lower == "/size") {
          if (!sizes.empty()) sizes.pop_back();
        } else if (lower == "b" || lower == "/b" || lower == "i" || lower == "/i") {
        } else if (lower.rfind("quad", 0) == 0 || lower.rfind("material=", 0) == 0 || lower == "/material") {
        } else {
          known = false;
        }
        // Bold, italic and material tags get here with no effect other than being hidden. Unknown
        // tags fall through, and their '<' is added as ordinary text.
        if (known) {
          Color c = colors.empty() ? color() : colors.back();
          float s = sizes.empty() ? static_cast<float>(fontSize_) : sizes.back();
          const size_t first = out.size();
          for (size_t k = i; k <= close; ++k) out.push_back({cps[k], true, c, !colors.empty(), s});
          // An inline image (<quad ... size=N .../>) takes N units of the line at its first character.
          if (lower.rfind("quad", 0) == 0) {
            const size_t at = lower.find("size=");
            if (at != std::string::npos) out[first].quad = std::max(0.f, std::strtof(tag.c_str() + at + 5, nullptr));
          }
          i = close + 1;
          continue;
        }
      }
    }
    Color c = colors.empty() ? color() : colors.back();
    float s = sizes.empty() ? static_cast<float>(fontSize_) : sizes.back();
    out.push_back({cps[i], false, c, !colors.empty(), s});
    ++i;
  }
  return out;
}

std::string Text::PlainText() const {
  std::string out;
  for (const Char& c : Parse(text_))
    if (!c.tag) AppendUtf8(out, c.cp);
  return out;
}

// Works in passes: measure the characters, break them into lines, measure the lines, then place
// them. Wrapping uses the width passed in, while placement uses the object's own rectangle when it
// has one.
std::vector<Text::Glyph> Text::LayoutChars(const std::vector<Char>& chars, float width, float height, bool wrap,
                                           bool clip, int* lineCount, float* maxLineWidth) const {
  const Metrics& m = metrics();
  size_t n = chars.size();
  // Tags and line breaks keep an advance of zero; an inline image puts its width on its first
  // character.
  std::vector<float> adv(n, 0);
  for (size_t i = 0; i < n; ++i)
    if (!chars[i].tag && chars[i].cp != '\n' && chars[i].cp != '\r')
      adv[i] = m.advance(chars[i].cp, chars[i].size);
    else if (chars[i].quad > 0)
      adv[i] = chars[i].quad;

  // Lines as [start, end) ranges of characters.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t lineStart = 0;
  float x = 0;
  long lastSpace = -1;
  for (size_t i = 0; i < n; ++i) {
    if (chars[i].tag && chars[i].quad <= 0) continue;
    if (chars[i].cp == '\n') {
      lines.push_back({lineStart, i + 1});
      lineStart = i + 1;
      x = 0;
      lastSpace = -1;
      continue;
    }
    // Requiring x > 0 gives every wrapped line at least one character, even one wider than the
    // limit. Spaces may hang past the edge and never start a wrap. The small tolerance keeps text
    // fitted to its own preferred width from wrapping.
    if (wrap && x > 0 && x + adv[i] > width + 0.01f && chars[i].cp != ' ') {
      // Breaks after the last space and carries the started word over. With width 50 and advances
      // of 10, "abc defg" overflows at 'e': the first line is "abc " and the next starts at 'd'
      // with x = 10.
      if (lastSpace >= static_cast<long>(lineStart)) {
        lines.push_back({lineStart, static_cast<size_t>(lastSpace) + 1});
        lineStart = static_cast<size_t>(lastSpace) + 1;
        x = 0;
        for (size_t k = lineStart; k < i; ++k) x += adv[k];
      } else {
        // With no space on the line, as in one long word, the break falls right before this
        // character.
        lines.push_back({lineStart, i});
        lineStart = i;
        x = 0;
      }
      lastSpace = -1;
    }
    x += adv[i];
    if (chars[i].cp == ' ') lastSpace = static_cast<long>(i);
  }
  // Added even when empty, so empty text has one line and a final line break opens another.
  lines.push_back({lineStart, n});

  struct LineInfo {
    float width, height;
  };
  std::vector<LineInfo> info;
  float total = 0, widest = 0;
  for (auto& [s, e] : lines) {
    float w = 0, trailing = 0, maxSize = 0;
    for (size_t k = s; k < e; ++k) {
      if ((chars[k].tag && chars[k].quad <= 0) || chars[k].cp == '\n') continue;
      w += adv[k];
      // Spaces at the end of a line are left out of its width, so centred and right-aligned text
      // lines up by its visible part.
      trailing = chars[k].cp == ' ' ? trailing + adv[k] : 0;
      maxSize = std::max(maxSize, chars[k].size);
    }
    // An empty line takes the label's own size. At size 20, with 1.2 em and spacing 1, a line is
    // 24 high.
    if (maxSize == 0) maxSize = static_cast<float>(fontSize_);
    float h = maxSize * m.lineHeightEm * lineSpacing_;
    info.push_back({w - trailing, h});
    total += h;
    widest = std::max(widest, w - trailing);
  }
  if (lineCount) *lineCount = static_cast<int>(lines.size());
  if (maxLineWidth) *maxLineWidth = widest;

  Rect r(0, 0, width, height);
  if (RectTransform* rt = rectTransform()) r = rt->rect();
  int a = static_cast<int>(alignment_);
  // The anchor's value is row * 3 + column, counted from the top left: 5 gives row 1, column 2,
  // which is middle right.
  int row = a / 3, col = a % 3;
  // Y grows upwards, so this is the upper edge of the first line and each line moves it down.
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total * 0.5f : r.y + total;

  std::vector<Glyph> glyphs(n);
  for (size_t li = 0; li < lines.size(); ++li) {
    auto [s, e] = lines[li];
    float lw = info[li].width, lh = info[li].height;
    float left = col == 0 ? r.x : col == 1 ? r.center().x - lw * 0.5f : r.xMax() - lw;
    // Truncation drops whole lines: one whose bottom falls below the rectangle is hidden
    // completely, but its glyphs stay in the result to keep the indices.
    bool cut = clip && vWrap_ == VerticalWrapMode::Truncate && top - lh < r.y - 0.01f;
    float pen = left;
    for (size_t k = s; k < e; ++k) {
      Glyph& g = glyphs[k];
      g.codePoint = chars[k].cp;
      g.color = chars[k].color;
      g.line = static_cast<int>(li);
      g.visible = !chars[k].tag && chars[k].cp != '\n' && !cut;
      g.min = {pen, top - lh};
      // Tags and line breaks get a box of no height. An inline image still keeps its width, which
      // pushes the following text along.
      g.max = {pen + adv[k], chars[k].tag || chars[k].cp == '\n' ? top - lh : top};
      pen += adv[k];
    }
    top -= lh;
  }
  return glyphs;
}

std::vector<Text::Glyph> Text::LayoutText(const std::string& text, bool clipToRect) const {
  Rect r;
  if (RectTransform* rt = rectTransform()) r = rt->rect();
  return LayoutChars(Parse(text), r.width, r.height, hWrap_ == HorizontalWrapMode::Wrap, clipToRect, nullptr, nullptr);
}

// Laid out without wrapping, so only explicit line breaks split it and the widest line counts.
float Text::PreferredWidthOf(const std::string& text) const {
  float w = 0;
  LayoutChars(Parse(text), 0, 0, false, false, nullptr, &w);
  return w;
}

float Text::PreferredHeightOf(const std::string& text, float width) const {
  int lines = 0;
  auto chars = Parse(text);
  LayoutChars(chars, width, 0, width > 0, false, &lines, nullptr);
  // Heights of lines may differ with <size> tags; recompute from the layout.
  auto glyphs = LayoutChars(chars, width, 0, width > 0, false, nullptr, nullptr);
  // Empty text has no glyphs to measure, so it counts as one line of the label's size.
  if (glyphs.empty()) return static_cast<float>(fontSize_) * metrics().lineHeightEm * lineSpacing_;
  // Taking the span between the highest and lowest glyph edges cancels out where alignment placed
  // the block.
  float top = -1e30f, bottom = 1e30f;
  for (auto& g : glyphs) {
    top = std::max(top, g.max.y);
    bottom = std::min(bottom, g.min.y);
  }
  (void)lines;
  return top - bottom;
}

float Text::preferredWidth() const { return PreferredWidthOf(text_); }

// Outside wrap mode the width stays 0, which PreferredHeightOf takes as no wrapping.
float Text::preferredHeight() const {
  float w = 0;
  if (hWrap_ == HorizontalWrapMode::Wrap)
    if (RectTransform* rt = rectTransform()) w = rt->rect().width;
  return PreferredHeightOf(text_, w);
}

// Adds a quad for every glyph, including hidden ones, so four vertices belong to each source
// character in order. Corners run clockwise from the top left.
void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  auto glyphs = Layout();
  for (const Glyph& g : glyphs) {
    UIVertex q[4];
    q[0].position = {g.min.x, g.max.y, 0};
    q[1].position = {g.max.x, g.max.y, 0};
    q[2].position = {g.max.x, g.min.y, 0};
    q[3].position = {g.min.x, g.min.y, 0};
    q[0].uv0 = {0, 1, 0, 0};
    q[1].uv0 = {1, 1, 0, 0};
    q[2].uv0 = {1, 0, 0, 0};
    q[3].uv0 = {0, 0, 0, 0};
    for (auto& v : q) v.color = g.color;
    vh.AddUIVertexQuad(q);
  }
}

// The object must have a rect transform; EmitDraw checks that before calling. The returned list
// stays valid until a call with changed inputs rebuilds it.
const std::vector<Text::Run>& Text::Runs() {
  RectTransform* rt = rectTransform();
  // Everything that affects the runs has to be in this key, or a change to it would keep showing
  // old runs. Tint, alpha and material are left out because EmitDraw applies them each time.
  RunsKey key{text_,  fontSize_, alignment_, richText_,  lineSpacing_,
              hWrap_, vWrap_,    color(),    rt->rect(), MetricsVersion()};
  if (key == runsKey_) return runs_;
  runsKey_ = std::move(key);
  runs_.clear();
  std::vector<Char> chars = Parse(text_);
  // Any colour, size change or inline image forces the placed path. Otherwise the whole text goes
  // out as one run with the full rectangle, its alignment and wrapping left on.
  bool multi = std::any_of(chars.begin(), chars.end(), [](const Char& c) { return !c.tag && c.colored; }) ||
               std::any_of(chars.begin(), chars.end(), [&](const Char& c) { return c.size != fontSize_; }) ||
               std::any_of(chars.begin(), chars.end(), [](const Char& c) { return c.quad > 0; });
  if (!multi) {
    Rect r = rt->rect();
    std::string plain;
    for (const Char& c : chars)
      if (!c.tag) AppendUtf8(plain, c.cp);
    runs_.push_back(
        {plain, r.min(), r.max(), color(), static_cast<int>(alignment_), static_cast<float>(fontSize_), true});
    return runs_;
  }
  // Runs of one colour and size per line, each placed where the layout put it.
  auto glyphs = Layout();
  size_t i = 0;
  while (i < glyphs.size()) {
    // Leading spaces need no drawing, because each run carries its own position.
    if (!glyphs[i].visible || glyphs[i].codePoint == ' ') {
      ++i;
      continue;
    }
    size_t j = i;
    std::string run;
    Vector2 mn = glyphs[i].min, mx = glyphs[i].max;
    // A run also ends at an inline image, whose space the layout keeps.
    while (j < glyphs.size() && glyphs[j].line == glyphs[i].line && chars[j].quad <= 0 &&
           (!glyphs[j].visible || (glyphs[j].color == glyphs[i].color && chars[j].size == chars[i].size))) {
      // Hidden glyphs are stepped over without ending the run, so a bold tag inside a word does
      // not split it. In "ab<color=red>c</color>" the runs are "ab" and "c". Glyph i itself always
      // passes the test, so j moves on and the outer loop ends.
      if (glyphs[j].visible) {
        AppendUtf8(run, glyphs[j].codePoint);
        mn = glm::min(mn, glyphs[j].min);
        mx = glm::max(mx, glyphs[j].max);
      }
      ++j;
    }
    // Placed by the layout above: drawn on its one line, never wrapped again.
    runs_.push_back({run, mn, mx, glyphs[i].color, static_cast<int>(TextAnchor::MiddleLeft), chars[i].size, false});
    i = j;
  }
  return runs_;
}

void Text::EmitDraw(DrawList& list, const UiDrawState& state) {
  if (text_.empty()) return;
  float a = state.alpha * rendererAlpha();
  if (a <= 0) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Matrix4x4& mtx = worldMatrix();
  auto toScreen = [&](const Vector2& p) { return state.ToScreen(Vector3(mtx * Vector4(p.x, p.y, 0, 1))); };
  // The on-screen length of one local unit along x. It also serves for heights, font size and
  // outline width.
  float scale = glm::length(toScreen({1, 0}) - toScreen({0, 0}));
  float outlinePixels = 0;
  Color outlineColor = Color::White();
  if (material() && material()->GetFloat("_OutlineWidth") > 0) {
    outlinePixels = material()->GetFloat("_OutlineWidth") * scale;
    outlineColor = material()->GetColor("_OutlineColor");
  }
  for (const Run& run : Runs()) {
    // All four corners are needed because, under rotation, two opposite ones no longer bound the
    // run.
    Vector2 p0 = toScreen(run.min), p1 = toScreen(run.max), p2 = toScreen({run.min.x, run.max.y}),
            p3 = toScreen({run.max.x, run.min.y});
    DrawItem item;
    list.ReuseStorage(item);
    item.kind = DrawItem::Kind::Text;
    item.layer = state.layer;
    item.order = state.order;
    item.text = run.text;
    item.rectMin = glm::min(glm::min(p0, p1), glm::min(p2, p3));
    item.rectMax = glm::max(glm::max(p0, p1), glm::max(p2, p3));
    // A turned text keeps its own rectangle (upright, about the same centre) and its angle, so
    // it is drawn turned with its item rather than upright in the box around it.
    const Vector2 across = toScreen({1, 0}) - toScreen({0, 0});
    const float degrees = std::atan2(across.y, across.x) * 57.2957795f;
    // Tiny angles count as upright, and a value that is not finite leaves the plain box in place.
    if (std::fabs(degrees) > 0.01f && std::isfinite(degrees)) {
      const Vector2 centre = (p0 + p1) * 0.5f;
      // A run of 100 by 20 at scale 2 has a half size of 100 by 20. Turned by 90 degrees it keeps
      // its 200 by 40 rectangle, where the box around it would be 40 by 200.
      const Vector2 half = Vector2(std::fabs(run.max.x - run.min.x), std::fabs(run.max.y - run.min.y)) * (scale * 0.5f);
      item.rectMin = centre - half;
      item.rectMax = centre + half;
      item.angle = degrees;
    }
    item.fontSize = run.size * scale;
    item.textColor = run.color * rendererTint();
    // Fades the run with both its groups and its own renderer, on top of the colour's alpha.
    item.textColor.a *= a;
    item.alignment = run.alignment;
    item.wrap = run.wrap;
    if (material()) item.look = material()->look();
    if (state.clipped) {
      item.clipMin = state.clipMin;
      item.clipMax = state.clipMax;
    }
    // An outline material ("_OutlineWidth" > 0, "_OutlineColor") is drawn as eight copies of the
    // run around it, in the outline colour and the run's alpha, under the run.
    if (outlinePixels > 0) {
      static constexpr float kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
      for (const auto& d : kAround) {
        DrawItem copy = item;
        // Diagonal copies move by the full width on both axes, so they lie further out than the
        // straight ones.
        const Vector2 shift(d[0] * outlinePixels, d[1] * outlinePixels);
        copy.rectMin += shift;
        copy.rectMax += shift;
        copy.textColor = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * item.textColor.a};
        // Plain look, so the material is not applied again to each copy.
        copy.look = MaterialLook{};
        list.Add(std::move(copy));
      }
    }
    // Added after the copies, which puts it over them, and moved only now because each copy is
    // made from it.
    list.Add(std::move(item));
  }
}

}  // namespace engine

/*
 * Inspects a tree of UI objects and returns a text message for each layout problem, so an empty
 * list means none was found. Check walks the active objects parent first, collecting plain panels
 * as it goes, probing controls and measuring labels; a label is judged against the panels met
 * before it, and label boxes are compared with each other at the end. CheckScrolling repeats Check
 * at stepped scroll positions and adds CheckDropdowns, merging equal messages. Boxes are in screen
 * pixels with y growing upwards, and the screen size comes from engine::Input, so it must be set
 * beforehand.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/FontCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTap.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace layout {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

struct Box {
  Vector2 min{0, 0}, max{0, 0};
  // Slack widens the outer box, so with 0.5 a box starting at -0.4 still counts as inside a screen
  // starting at 0.
  bool Inside(const Box& o, float slack) const {
    return min.x >= o.min.x - slack && min.y >= o.min.y - slack && max.x <= o.max.x + slack && max.y <= o.max.y + slack;
  }
  // Slack works the other way here: the boxes must intrude on each other by more than it on both
  // axes. With slack 1, spans 0..10 and 9..20 do not overlap, but 0..10 and 8..20 do.
  bool Overlaps(const Box& o, float slack) const {
    return min.x < o.max.x - slack && o.min.x < max.x - slack && min.y < o.max.y - slack && o.min.y < max.y - slack;
  }
};

Box ScreenBox(const RectTransform* rect) {
  const engine::ScreenTap::Box b = engine::ScreenTap::BoundsOf(rect);
  return {b.min, b.max};
}

// Rounds to whole pixels, which also keeps messages equal across runs when a position differs by a
// tiny fraction; CheckScrolling compares them as text.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
  return buf;
}

std::string Describe(const Box& b) {
  return "(" + Num(b.min.x) + ".." + Num(b.max.x) + ", " + Num(b.min.y) + ".." + Num(b.max.y) + ")";
}

// Climbs from the object and puts each parent's name in front until it meets root, for example
// Form/Panel/Ok. For root itself the loop adds nothing and the plain name is returned.
std::string PathFrom(const GameObject* root, const GameObject* go) {
  std::string path;
  for (const engine::Transform* t = go->transform(); t && t->gameObject() != root; t = t->parent())
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  return root->name() + (path.empty() ? "" : "/" + path);
}

std::string StripTags(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Drops everything from '<' to the next '>', since tags take no width. A '<' with no '>' after
    // it is kept as ordinary text.
    if (s[i] == '<') {
      size_t close = s.find('>', i);
      if (close != std::string::npos) {
        // Stops on the '>' itself; the loop's own increment then moves past it.
        i = close;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

engine::FontCache& Fonts() {
  static engine::FontCache fonts;
  return fonts;
}

// The lines the software renderer draws, as it cuts them (its wrapping is private to it): explicit
// breaks, then greedy wrapping at spaces when a line is wider than the rectangle, or between
// characters for a line without spaces.
std::vector<int> LineWidths(const std::string& text, int px, float rectWidth) {
  std::vector<int> widths;
  // Next returns a piece and the position after it, and must always advance or the loop would not
  // end. Take "aa bb cc" with room for "aa bb": the pieces are "aa", " bb" and " cc", the third no
  // longer fits, and the lines become "aa bb" and "cc".
  auto wrap = [&](const std::string& line, auto&& next) {
    std::string cur;
    for (size_t p = 0; p < line.size();) {
      const auto [piece, q] = next(line, p);
      const std::string tryLine = cur + piece;
      // An empty cur takes any piece, so a single word wider than the rectangle gets a line of its
      // own and its full width reaches the caller, which reports it.
      if (!cur.empty() && Fonts().MeasureWidth(tryLine, px) > rectWidth) {
        widths.push_back(Fonts().MeasureWidth(cur, px));
        // The space that caused the break is not drawn at the start of the new line, so it must
        // not add to its width.
        cur = piece.front() == ' ' ? piece.substr(1) : piece;
      } else {
        cur = tryLine;
      }
      p = q;
    }
    widths.push_back(Fonts().MeasureWidth(cur, px));
  };
  size_t start = 0;
  // Using <= lets a final newline produce one more empty line that counts towards the height, and
  // makes even an empty text yield one width. Check relies on the result never being empty.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string line = StripTags(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (Fonts().MeasureWidth(line, px) <= rectWidth) {
      widths.push_back(Fonts().MeasureWidth(line, px));
    } else if (line.find(' ') != std::string::npos) {
      wrap(line, [](const std::string& l, size_t p) {  // a word with the space before it
        // Searching from p + 1 skips the space that begins this piece; starting at p would return
        // an empty piece forever.
        size_t sp = l.find(' ', p + 1);
        if (sp == std::string::npos) sp = l.size();
        return std::make_pair(l.substr(p, sp - p), sp);
      });
    } else {
      wrap(line, [](const std::string& l, size_t p) {  // one UTF-8 character
        // Bytes of the form 10xxxxxx continue a character, so they are kept with its first byte
        // and a break never splits it.
        size_t q = p + 1;
        while (q < l.size() && (static_cast<unsigned char>(l[q]) & 0xC0) == 0x80) ++q;
        return std::make_pair(l.substr(p, q - p), q);
      });
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return widths;
}

// A scale or group alpha near zero hides everything beneath it, so the object and all its
// ancestors are tested. Whether objects are active is not asked here, because Walk has already
// left inactive ones out.
bool Shown(const GameObject* go) {
  for (const engine::Transform* t = go->transform(); t; t = t->parent()) {
    const engine::Vector3 s = t->localScale();
    if (std::fabs(s.x) < 0.01f || std::fabs(s.y) < 0.01f) return false;
    if (auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>(); group && group->alpha() <= 0.01f)
      return false;
  }
  return true;
}

// The visible window of the scroll views holding the object (the screen when none).
Box Window(const GameObject* go, const Box& screen) {
  // Each enclosing view can only shrink the window, so nested views leave their common part, cut
  // to the screen.
  Box window = screen;
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
    auto* scroll = t->gameObject()->GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->content() || !scroll->viewRect()) continue;
    // Parts of a scroll view outside its content, such as a bar beside it, do not move with it and
    // are not limited by its window.
    if (!go->transform()->IsChildOf(scroll->content()->transform())) continue;
    Box view = ScreenBox(scroll->viewRect());
    window.min = glm::max(window.min, view.min);
    window.max = glm::min(window.max, view.max);
  }
  return window;
}

// One enabled component that is selectable or handles a press or click is enough; disabled ones
// are passed over because they take no input.
bool IsControl(GameObject* go) {
  for (auto& c : go->components()) {
    auto* b = dynamic_cast<engine::Behaviour*>(c.get());
    if (!b || !b->isActiveAndEnabled()) continue;
    if (dynamic_cast<engine::Selectable*>(c.get()) || dynamic_cast<engine::IPointerDownHandler*>(c.get()) ||
        dynamic_cast<engine::IPointerClickHandler*>(c.get()))
      return true;
  }
  return false;
}

// Relative luminance and contrast ratio of opaque colours, as the readability guidelines define them.
float Luminance(const engine::Color& c) {
  // Undoes the sRGB curve before weighting, because luminance adds up only in linear light. The
  // weights sum to 1, so white gives 1 and black 0.
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// The order of the arguments does not matter. Equal colours give 1, and black against white gives
// 1.05 / 0.05 = 21.
float Contrast(const engine::Color& a, const engine::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Blends by the upper colour's alpha and returns an opaque result, which Contrast needs. White at
// alpha 0.5 over black gives a grey of 0.5.
engine::Color Over(const engine::Color& below, const engine::Color& above) {
  const float a = std::clamp(above.a, 0.0f, 1.0f);
  return {below.r * (1 - a) + above.r * a, below.g * (1 - a) + above.g * a, below.b * (1 - a) + above.b * a, 1};
}

// Parents come before children and siblings keep their order. Check takes this as the drawing
// order, so changing it would change which panels count as behind a label.
void Walk(GameObject* go, std::vector<GameObject*>& out) {
  if (!go->activeInHierarchy()) return;
  out.push_back(go);
  for (engine::Transform* c : go->transform()->children()) Walk(c->gameObject(), out);
}

}  // namespace

std::vector<std::string> Check(GameObject* root) {
  std::vector<std::string> issues;
  const engine::Vector2Int size = engine::Input::Get().screenSize();
  const Box screen{{0, 0}, {static_cast<float>(size.x), static_cast<float>(size.y)}};
  std::vector<GameObject*> all;
  Walk(root, all);
  struct Ink {
    GameObject* go;
    Box box;
  };
  std::vector<Ink> inks;
  // The plain panels drawn so far (pictures are left out: their colours are the sprite's), in
  // drawing order, to find the colour behind each label.
  struct Paint {
    Box box;
    engine::Color color;
  };
  std::vector<Paint> paints;
  for (GameObject* go : all) {
    // Recorded before the skips below, so a panel reaching beyond a scroll window still serves as
    // background for labels inside it.
    if (auto* image = go->GetComponent<engine::Image>();
        image && image->isActiveAndEnabled() && !image->hasSprite() && image->color().a > 0.01f && Shown(go))
      if (auto* rect = RectTransform::Of(go)) paints.push_back({ScreenBox(rect), image->color()});
    auto* rect = RectTransform::Of(go);
    if (!rect || !Shown(go)) continue;
    const Box box = ScreenBox(rect);
    const Box window = Window(go, screen);
    const bool scrolled = window.min != screen.min || window.max != screen.max;
    if (scrolled && !box.Inside(window, 0.5f)) continue;  // a player scrolls to it first
    const std::string name = PathFrom(root, go);

    if (IsControl(go)) {
      // This can only fire outside a narrowed window: a scrolled object that got this far already
      // fits a window cut to the screen.
      if (!box.Inside(screen, 0.5f)) issues.push_back(name + " " + Describe(box) + " is not wholly on the screen");
      auto* control = go->GetComponent<engine::Selectable>();
      // A selectable that is not interactable is not probed for taps, though it must still be on
      // the screen. Controls without a Selectable are always probed.
      if (!control || control->IsInteractable()) {
        engine::ScreenTap::Probe probe = engine::ScreenTap::Check(go);
        if (!probe.ok) issues.push_back(probe.error);
      }
    }

    auto* label = go->GetComponent<engine::Text>();
    if (!label || !label->isActiveAndEnabled() || label->text().empty() || label->color().a <= 0.01f) continue;
    if (StripTags(label->text()).find_first_not_of(" \n") == std::string::npos) continue;
    // Font size in pixels as the renderer takes it: the label's size times its scale on screen.
    const engine::Matrix4x4 m = go->transform()->localToWorldMatrix();
    // Subtracting the transformed origin removes the position, and the length of what remains is
    // the horizontal scale whatever the rotation. Font size 24 at scale 1.5 is measured at 36 px.
    const engine::Vector4 o = m * engine::Vector4(0, 0, 0, 1), x = m * engine::Vector4(1, 0, 0, 1);
    const float scale = glm::length(Vector2(x.x - o.x, x.y - o.y));
    const int px = static_cast<int>(std::lround(static_cast<float>(label->fontSize()) * scale));
    if (px < 1) continue;
    const float width = box.max.x - box.min.x, height = box.max.y - box.min.y;
    std::vector<int> widths = LineWidths(label->text(), px, width);
    const float inkWidth = static_cast<float>(*std::max_element(widths.begin(), widths.end()));
    const float inkHeight = static_cast<float>(Fonts().LineHeight(px) * static_cast<int>(widths.size()));
    if (inkWidth > width + 1 || inkHeight > height + 1)
      issues.push_back(name + " \"" + label->text() + "\" needs " + Num(inkWidth) + " x " + Num(inkHeight) + " px in " +
                       Num(width) + " x " + Num(height));
    const int align = static_cast<int>(label->alignment());
    // The alignment values run row by row through a 3 x 3 grid: 5 gives column 2 and row 1, which
    // is right and middle.
    const int col = align % 3, row = align / 3;
    Box ink;
    // Centred ink 80 wide in a box of 100..300 starts at (400 - 80) / 2 = 160 and ends at 240.
    ink.min.x = col == 0 ? box.min.x : col == 1 ? (box.min.x + box.max.x - inkWidth) / 2 : box.max.x - inkWidth;
    ink.max.x = ink.min.x + inkWidth;
    ink.max.y = row == 0 ? box.max.y : row == 1 ? (box.min.y + box.max.y + inkHeight) / 2 : box.min.y + inkHeight;
    ink.min.y = ink.max.y - inkHeight;
    if (!ink.Inside(scrolled ? window : screen, 0.5f))
      issues.push_back(name + " \"" + label->text() + "\" " + Describe(ink) + " is not wholly on the screen");
    // Readable: the text against what is drawn behind the middle of its ink (from black).
    const Vector2 middle = (ink.min + ink.max) * 0.5f;
    // Panels are blended in drawing order, so a later one covers or tints those before it. Panels
    // drawn after the label are not in the list yet.
    engine::Color behind{0, 0, 0, 1};
    for (const Paint& paint : paints)
      if (middle.x >= paint.box.min.x && middle.x <= paint.box.max.x && middle.y >= paint.box.min.y &&
          middle.y <= paint.box.max.y)
        behind = Over(behind, paint.color);
    // A translucent label is first blended with its background, so fading the text lowers its
    // contrast.
    const float contrast = Contrast(Over(behind, label->color()), behind);
    // 4.5 is the usual accessibility minimum for normal text. The number is cut, not rounded, so
    // 4.496 is shown as 4.49 and never as a passing 4.50.
    if (contrast < 4.5f)
      issues.push_back(name + " \"" + label->text() + "\" has a contrast of " + std::to_string(contrast).substr(0, 4) +
                       ":1 against its panel");
    inks.push_back({go, ink});
  }
  for (size_t i = 0; i < inks.size(); ++i)
    for (size_t j = i + 1; j < inks.size(); ++j)
      if (inks[i].box.Overlaps(inks[j].box, 1))
        issues.push_back(PathFrom(root, inks[i].go) + " " + Describe(inks[i].box) + " overlaps " +
                         PathFrom(root, inks[j].go) + " " + Describe(inks[j].box));
  return issues;
}

std::vector<std::string> CheckScrolling(GameObject* root) {
  std::vector<std::string> issues = Check(root);
  std::vector<engine::ScrollRect*> scrolls = root->GetComponentsInChildren<engine::ScrollRect>(false);
  for (engine::ScrollRect* scroll : scrolls) {
    if (!scroll->content() || !scroll->viewRect() || !scroll->vertical) continue;
    const float view = ScreenBox(scroll->viewRect()).max.y - ScreenBox(scroll->viewRect()).min.y;
    const float content = ScreenBox(scroll->content()).max.y - ScreenBox(scroll->content()).min.y;
    if (content <= view) continue;
    // Steps of half a window, so every row lies wholly inside the window at one of them.
    const int steps = static_cast<int>(std::ceil((content - view) / (view / 2)));
    for (int k = 1; k <= steps; ++k) {
      scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(k) / static_cast<float>(steps));
      for (std::string& issue : Check(root))
        if (std::find(issues.begin(), issues.end(), issue) == issues.end()) issues.push_back(std::move(issue));
    }
    // Back to the top before the next view is stepped, so only one view at a time is away from it.
    scroll->SetVerticalNormalizedPosition(1);
  }
  for (std::string& issue : CheckDropdowns(root))
    if (std::find(issues.begin(), issues.end(), issue) == issues.end()) issues.push_back(std::move(issue));
  return issues;
}

std::vector<std::string> CheckDropdowns(GameObject* root) {
  std::vector<std::string> issues;
  const engine::Vector2Int size = engine::Input::Get().screenSize();
  const Box screen{{0, 0}, {static_cast<float>(size.x), static_cast<float>(size.y)}};
  for (engine::Dropdown* dropdown : root->GetComponentsInChildren<engine::Dropdown>(false)) {
    // A list that is already open is left alone, so this function closes only lists it opened
    // itself.
    if (!dropdown->isActiveAndEnabled() || dropdown->IsExpanded()) continue;
    dropdown->Show();
    if (!dropdown->IsExpanded()) issues.push_back(PathFrom(root, dropdown->gameObject()) + " does not open");
    // Rows are asked for only while the list is open; one that failed to open gives a single
    // message instead of one for each option.
    for (int i = 0; i < static_cast<int>(dropdown->options().size()) && dropdown->IsExpanded(); ++i) {
      GameObject* item = dropdown->ListItem(i);
      RectTransform* rect = item ? RectTransform::Of(item) : nullptr;
      if (!rect) {
        issues.push_back(PathFrom(root, dropdown->gameObject()) + " has no row for option " + std::to_string(i));
        continue;
      }
      // Must come before the box is read, since scrolling moves the row.
      engine::ScreenTap::ScrollIntoView(rect);
      const Box box = ScreenBox(rect);
      if (!box.Inside(screen, 0.5f))
        issues.push_back(PathFrom(root, item) + " " + Describe(box) + " is not wholly on the screen");
      engine::ScreenTap::Probe probe = engine::ScreenTap::Check(item);
      if (!probe.ok) issues.push_back(probe.error);
    }
    dropdown->Hide();
  }
  return issues;
}

}  // namespace layout

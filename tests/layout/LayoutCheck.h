#pragma once
// What a person would find wrong with a form on the current screen: a control (button, toggle,
// slider, drop-down or stick) that is not wholly on the screen or that a tap at its centre does
// not reach, and a label whose text does not fit its rectangle (as the renderer wraps it, in the
// packaged font), leaves the screen or overlaps another label. Rows of a scroll view are checked
// where they lie fully inside its window; CheckScrolling scrolls every view through its content.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace layout {

std::vector<std::string> Check(engine::GameObject* root);
// Check at every scroll position that brings each part of every scroll view's content into view
// (the views are left at their top), and CheckDropdowns.
std::vector<std::string> CheckScrolling(engine::GameObject* root);
// Opens every drop-down and checks that each row of its list can be brought onto the screen and
// takes a tap at its centre; the lists are closed again.
std::vector<std::string> CheckDropdowns(engine::GameObject* root);

}  // namespace layout

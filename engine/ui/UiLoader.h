#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

// Builds widget trees from UI description files: JSON, one tree a file, each widget an object
//
//   { "kind": "Layout",     Layout, Button, ImageView, Text, ScrollView, PageView, ListView
//     "name": "", "tag": -1, "x": 0, "y": 0, "anchor": [ax, ay], "width": w, "height": h,
//     "scale": [sx, sy], "visible": true, "touch": ..., "enabled": true,
//     "image": "",                              Layout (and the scroll views) background, ImageView picture
//     "clip": false, "bgColor": [r, g, b], "bgOpacity": 0,           Layout and the scroll views
//     "normal": "", "pressed": "", "disabled": "", "title": "",      Button
//     "text": "", "font": "", "fontSize": 24, "color": [r, g, b],    Text (and Button title)
//     "area": [w, h], "align": "left|center|right", "valign": "top|center|bottom",   Text
//     "fitWidth": 0,                       Text: drawn smaller when wider than this (Text::setMaxWidth)
//     "direction": "horizontal|vertical|both", "inner": [w, h], "bounce": true,      ScrollView
//     "margin": 0,                                                   ListView
//     "children": [ ... ] }   a scroll view's go into its container, a page view's are its
//                             pages, a list view's its rows
//
// Every key but "kind" may be left out; a widget then keeps its kind's default (anchors and
// touch as the kinds have them in code). Positions are in the parent's space, origin
// bottom-left. Bad input never stops a load: an unknown kind becomes a Layout, a key of the
// wrong type or out of range keeps the default or is held to the range, a picture that is
// missing shows the placeholder, and a picture name that leaves the asset folders is left
// out; each gives one log line naming the file and the widget.
class UiLoader {
 public:
  static constexpr int kMaxDepth = 32;         // nesting deeper than this is left out
  static constexpr int kMaxWidgets = 4096;     // widgets past this many are left out
  static constexpr size_t kMaxFileBytes = 4u << 20;
  static constexpr int kMaxLoggedProblems = 20;  // a file's further problems are counted, not listed

  // A fresh, autoreleased tree from a file found through the asset search folders, or
  // nullptr (with one log line) when the file is missing, too large or not a JSON object.
  static Widget* load(const std::string& fileName);
  // The pictures a description's widgets show (layout and image-view pictures, button states),
  // without building them, so that they can be decoded ahead; a file that cannot be read gives
  // none, quietly: load says what is wrong with it when it is loaded.
  static std::vector<std::string> picturesOf(const std::string& fileName);
  // The same from text; `what` names it in log lines.
  static Widget* loadFromString(const std::string& text, const std::string& what = "text");

  // What the texts and button titles of every description pass through on their way to the
  // widgets (a program's translation); none, the default, shows them as written.
  using TextFilter = std::function<std::string(const std::string&)>;
  static void setTextFilter(TextFilter filter);
};

}  // namespace engine::ui

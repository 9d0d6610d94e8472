/*
 * Builds a widget tree from a JSON description. load checks the file's name and size and passes
 * its text to loadFromString, which parses it and runs one TreeBuilder over the root object. For
 * each object the builder picks a kind, creates the widget, applies the common, kind and geometry
 * values in that order, then recurses into the children and attaches them. Fields reads the values
 * by type and range and sends complaints to the load's Problems; a bad value inside a widget does
 * not stop the load. picturesOf walks a description under the same depth and widget limits, but
 * only gathers picture names.
 */
#include "engine/ui/UiLoader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

using json::Value;

constexpr float kMostExtent = 65536;   // points, for positions and sizes
constexpr float kMostTextArea = 2048;  // points a side: the text is drawn into a picture this big
constexpr float kMostFontSize = 200;
// Bytes, not characters: 4096 bytes hold 1365 Chinese characters of three bytes each. Holds for
// each string read through Fields::text, so for names, fonts and picture files too.
constexpr size_t kMostTextBytes = 4096;

// One filter for the whole program, kept between loads. As a static inside the function it is
// built on the first call, so it exists whenever somebody asks for it.
UiLoader::TextFilter& textFilter() {
  static UiLoader::TextFilter filter;
  return filter;
}

// A text or title of a description as it is shown: through the program's filter, if it set one.
std::string shownText(const std::string& text) {
  const UiLoader::TextFilter& filter = textFilter();
  // An empty filter tests false and the text passes unchanged. Only a button's title and a Text's
  // string come through here; names, fonts and files do not.
  return filter ? filter(text) : text;
}

enum class Kind { Layout, Button, ImageView, Text, ScrollView, PageView, ListView };

// One row of the table of kinds. The keys must match what the apply functions read: a key that is
// read but not listed still works yet is reported as unused, and one that is listed but not read
// is ignored without a word.
struct KindInfo {
  const char* name;
  Kind kind;
  std::set<std::string> keys;  // besides the common ones
};

// The keys accepted on a widget of whatever kind. They are read in several places: build, kindOf,
// applyCommon, applyGeometry and addChildren.
const std::set<std::string> kCommonKeys = {"kind", "name",  "tag",     "x",       "y",       "anchor", "width",
                                           "height", "scale", "visible", "touch", "enabled", "children"};

// The table of known kinds, built once. Layout must stay first, because kindOf takes the front row
// as its fallback.
const std::vector<KindInfo>& kinds() {
  static const std::set<std::string> layout = {"image", "clip", "bgColor", "bgOpacity"};
  // Takes the set by value, so each call extends its own copy and the shared layout keys stay as
  // they are.
  auto with = [](std::set<std::string> keys, std::initializer_list<const char*> more) {
    keys.insert(more.begin(), more.end());
    return keys;
  };
  static const std::vector<KindInfo> all = {
      {"Layout", Kind::Layout, layout},
      {"Button", Kind::Button, {"normal", "pressed", "disabled", "title", "font", "fontSize", "color"}},
      {"ImageView", Kind::ImageView, {"image"}},
      {"Text", Kind::Text, {"text", "font", "fontSize", "color", "area", "align", "valign", "fitWidth"}},
      {"ScrollView", Kind::ScrollView, with(layout, {"direction", "inner", "bounce"})},
      {"PageView", Kind::PageView, with(layout, {"bounce"})},
      {"ListView", Kind::ListView, with(layout, {"direction", "bounce", "margin"})},
  };
  return all;
}

// Matches the exact name, case included; gives null for an unknown one. The pointer stays valid
// because the table is static and never changes.
const KindInfo* findKind(const std::string& name) {
  for (const KindInfo& info : kinds()) {
    if (name == info.name) return &info;
  }
  return nullptr;
}

// The log lines of one load: each names the description and the widget; past a limit they
// are only counted.
class Problems {
 public:
  explicit Problems(std::string what) : what_(std::move(what)) {}
  // Runs when the load's TreeBuilder goes away, so the count of unlisted problems comes after the
  // last listed one.
  ~Problems() {
    int unlisted = count_ - UiLoader::kMaxLoggedProblems;
    if (unlisted > 0) log("ui \"%s\": %d further problems not listed", what_.c_str(), unlisted);
  }
  Problems(const Problems&) = delete;
  Problems& operator=(const Problems&) = delete;

  void add(const std::string& widget, const std::string& text) {
    // Counts before testing, so count_ also covers the lines that are held back and the destructor
    // can tell how many there were.
    if (++count_ > UiLoader::kMaxLoggedProblems) return;
    log("ui \"%s\": widget \"%s\": %s", what_.c_str(), widget.c_str(), text.c_str());
  }
  // The description and widget in words, for a report made elsewhere: a missing picture goes to
  // reportMissingAsset and does not count towards the limit here.
  std::string place(const std::string& widget) const { return "ui \"" + what_ + "\", widget \"" + widget + "\""; }

 private:
  std::string what_;
  int count_ = 0;
};

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// The keys of one widget's object, read by type: a value of the wrong type or out of range
// is reported and gives nothing (the widget keeps its default) or the nearest value in range.
class Fields {
 public:
  // Keeps references only: the JSON object, the path and the Problems must outlive this reader. In
  // build the path is a local declared before it.
  Fields(const Value& object, const std::string& path, Problems& problems)
      : object_(object), path_(path), problems_(problems) {}

  // Null when the key is absent, which the readers treat as "keep the default" without a report. A
  // key that holds a JSON null is found, and so is reported as the wrong type. The pointer leads
  // into the parsed document.
  const Value* find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

  std::optional<float> number(const char* key, float low, float high) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    if (!value->is_number()) return wrongType(key, "a number");
    // Takes whole numbers as well as fractions. One value goes in, so one comes out and [0]
    // exists.
    return held(key, {value->get<double>()}, low, high)[0];
  }

  std::optional<int> integer(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // A fraction is refused even when it is whole in value: 3.0 is stored as a floating-point
    // number and does not pass, 3 does.
    if (!value->is_number_integer()) return wrongType(key, "a whole number");
    // An unsigned value too large for int64 reads as its wrapped signed value; both are out of range.
    bool unsignedTooLarge = value->is_number_unsigned() && value->get<uint64_t>() > uint64_t(INT32_MAX);
    int64_t number = value->get<int64_t>();
    // Both tests are needed: 18446744073709551615 wraps to -1, which lies within the signed
    // limits, and only the unsigned test catches it. Unlike number, this reader does not hold a
    // value to the nearest limit, it drops it.
    if (unsignedTooLarge || number < INT32_MIN || number > INT32_MAX) return wrongType(key, "a 32-bit whole number");
    return static_cast<int>(number);
  }

  std::optional<bool> flag(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // Strict: 0, 1 and "true" are the wrong type here.
    if (!value->is_boolean()) return wrongType(key, "true or false");
    return value->get<bool>();
  }

  std::optional<std::string> text(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) return wrongType(key, "a string");
    std::string text = value->get<std::string>();
    if (text.size() <= kMostTextBytes) return text;
    report(inQuotes(key) + " is longer than " + std::to_string(kMostTextBytes) + " bytes; cut");
    // text[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut
    // would split a character, so it moves back to that character's first byte. With a three-byte
    // character starting at byte 4095, text[4096] is a continuation byte, the cut moves to 4095
    // and the whole character goes.
    size_t cut = kMostTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return text.substr(0, cut);
  }

  // Gives back one of the options or nothing, so callers may map the last option without testing
  // for it. A value of the wrong type has already been reported by text.
  std::optional<std::string> choice(const char* key, std::initializer_list<const char*> options) const {
    std::optional<std::string> value = text(key);
    if (!value) return std::nullopt;
    for (const char* option : options) {
      if (*value == option) return value;
    }
    report("key " + inQuotes(key) + " has the unknown value " + inQuotes(*value) + "; left at its default");
    return std::nullopt;
  }

  // A picture file: "" for none; a name that leaves the asset folders is left out; a missing
  // one is reported (and the widget shows the placeholder).
  std::optional<std::string> picture(const char* key) const {
    std::optional<std::string> name = text(key);
    // An empty name is handed on instead of being treated as absent, so the caller's setter still
    // runs with "".
    if (!name || name->empty()) return name;
    if (!FileUtils::isSafeAssetName(*name)) {
      report("picture " + inQuotes(*name) + " is outside the asset folders; left out");
      return std::nullopt;
    }
    if (FileUtils::getInstance()->fullPathForFilename(*name).empty()) {
      reportMissingAsset(*name, problems_.place(path_));
    }
    return name;
  }

  // [a, b], each within [low, high].
  std::optional<Vec2> pair(const char* key, float low, float high) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // The size is tested before the elements are looked at, so [0] and [1] exist by the time they
    // are read.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
      return wrongType(key, "two numbers [a, b]");
    }
    std::vector<float> both = held(key, {(*value)[0].get<double>(), (*value)[1].get<double>()}, low, high);
    return Vec2(both[0], both[1]);
  }

  std::optional<Color3B> colour(const char* key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    bool rgb = value->is_array() && value->size() == 3 &&
               std::all_of(value->begin(), value->end(), [](const Value& v) { return v.is_number(); });
    if (!rgb) return wrongType(key, "three numbers [r, g, b]");
    const Value& v = *value;
    // Held to 0..255 before the casts, since converting a float outside the range of uint8_t is
    // undefined. [300, -5, 99.9] becomes (255, 0, 99) with one report; the casts drop the
    // fraction.
    std::vector<float> c = held(key, {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()}, 0, 255);
    return Color3B(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
  }

  // Looks at the widget's own object only; children are checked when their turn comes. A "title"
  // on a Layout is reported here, on a Button it is not.
  void reportUnusedKeys(const KindInfo& kind) const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      if (kCommonKeys.count(it.key()) || kind.keys.count(it.key())) continue;
      report("key " + inQuotes(it.key()) + " is not used by a " + kind.name + "; ignored");
    }
  }

  void report(const std::string& text) const { problems_.add(path_, text); }

 private:
  // Returns nullopt_t, which converts to an optional of whatever type, so each reader can report
  // and return in one statement.
  std::nullopt_t wrongType(const char* key, const char* expected) const {
    report("key " + inQuotes(key) + " should be " + expected + "; left at its default");
    return std::nullopt;
  }

  // The values of one key held to [low, high], with one line when any had to be.
  std::vector<float> held(const char* key, std::initializer_list<double> values, float low, float high) const {
    std::vector<float> out;
    bool outside = false;
    for (double value : values) {
      // Written as "not inside" so that a value which compares false with everything counts as
      // outside too.
      outside = outside || !(value >= low && value <= high);
      out.push_back(static_cast<float>(std::max<double>(low, std::min<double>(high, value))));
    }
    if (outside) {
      // The limits are printed as whole numbers, so a limit with a fraction would be shown without
      // it.
      report("key " + inQuotes(key) + " is out of range; held to [" + std::to_string(int(low)) + ", " +
             std::to_string(int(high)) + "]");
    }
    return out;
  }

  const Value& object_;
  const std::string& path_;
  Problems& problems_;
};

// Without allowBoth, "both" is not among the options and is reported as unknown, so the final Both
// is reached only when it was allowed.
std::optional<ScrollDirection> directionOf(const Fields& fields, bool allowBoth) {
  std::optional<std::string> name = allowBoth ? fields.choice("direction", {"horizontal", "vertical", "both"})
                                              : fields.choice("direction", {"horizontal", "vertical"});
  if (!name) return std::nullopt;
  if (*name == "horizontal") return ScrollDirection::Horizontal;
  return *name == "vertical" ? ScrollDirection::Vertical : ScrollDirection::Both;
}

// The name comes from choice, so what falls through to Left can only be "left". verticalOf relies
// on the same for "top".
TextHAlignment horizontalOf(const std::string& name) {
  if (name == "center") return TextHAlignment::Center;
  return name == "right" ? TextHAlignment::Right : TextHAlignment::Left;
}

TextVAlignment verticalOf(const std::string& name) {
  if (name == "center") return TextVAlignment::Center;
  return name == "bottom" ? TextVAlignment::Bottom : TextVAlignment::Top;
}

// Must agree with applyKind, which casts the widget to the class made here without a check. A new
// kind needs a row in kinds() and a case in both switches.
Widget* create(Kind kind) {
  switch (kind) {
    case Kind::Layout: return Layout::create();
    case Kind::Button: return Button::create();
    case Kind::ImageView: return ImageView::create();
    case Kind::Text: return Text::create();
    case Kind::ScrollView: return ScrollView::create();
    case Kind::PageView: return PageView::create();
    case Kind::ListView: return ListView::create();
  }
  return Layout::create();
}

// Each setter runs only when its key was given and readable, so an absent key leaves the widget's
// own default. A negative scale is accepted and mirrors the widget.
void applyCommon(Widget* widget, const Fields& fields) {
  if (auto tag = fields.integer("tag")) widget->setTag(*tag);
  if (auto anchor = fields.pair("anchor", -10, 10)) widget->setAnchorPoint(*anchor);
  if (auto scale = fields.pair("scale", -100, 100)) widget->setScale(scale->x, scale->y);
  if (auto visible = fields.flag("visible")) widget->setVisible(*visible);
  if (auto touch = fields.flag("touch")) widget->setTouchEnabled(*touch);
  if (auto enabled = fields.flag("enabled")) widget->setEnabled(*enabled);
}

void applyLayout(Layout* layout, const Fields& fields) {
  if (auto image = fields.picture("image")) layout->setBackgroundImage(*image);
  if (auto clip = fields.flag("clip")) layout->setClippingEnabled(*clip);
  if (auto colour = fields.colour("bgColor")) layout->setBackgroundColor(*colour);
  if (auto opacity = fields.number("bgOpacity", 0, 255)) {
    layout->setBackgroundColorOpacity(static_cast<uint8_t>(*opacity));
  }
}

void applyButton(Button* button, const Fields& fields) {
  if (auto normal = fields.picture("normal")) button->loadTextureNormal(*normal);
  if (auto pressed = fields.picture("pressed")) button->loadTexturePressed(*pressed);
  if (auto disabled = fields.picture("disabled")) button->loadTextureDisabled(*disabled);
  if (auto font = fields.text("font")) button->setTitleFontName(*font);
  if (auto size = fields.number("fontSize", 1, kMostFontSize)) button->setTitleFontSize(*size);
  if (auto colour = fields.colour("color")) button->setTitleColor(*colour);
  // The byte limit applies to the text in the description, before the filter; what the filter
  // returns is not cut.
  if (auto title = fields.text("title")) button->setTitleText(shownText(*title));
}

// The string goes in last, once font, size, area and greatest width are in place. Each setter but
// colour and alignment refits the widget, so the last refit measures the finished text.
void applyText(Text* text, const Fields& fields) {
  if (auto font = fields.text("font")) text->setFontName(*font);
  if (auto size = fields.number("fontSize", 1, kMostFontSize)) text->setFontSize(*size);
  if (auto colour = fields.colour("color")) text->setTextColor(*colour);
  if (auto align = fields.choice("align", {"left", "center", "right"})) {
    text->setTextHorizontalAlignment(horizontalOf(*align));
  }
  if (auto align = fields.choice("valign", {"top", "center", "bottom"})) {
    text->setTextVerticalAlignment(verticalOf(*align));
  }
  if (auto area = fields.pair("area", 0, kMostTextArea)) text->setTextAreaSize(Size(area->x, area->y));
  if (auto width = fields.number("fitWidth", 0, kMostExtent)) text->setMaxWidth(*width);
  if (auto string = fields.text("text")) text->setString(shownText(*string));
}

// A page view passes false for hasDirection: the key is not read, and reportUnusedKeys names it as
// unused.
void applyScrolling(ScrollView* view, const Fields& fields, bool hasDirection, bool allowBoth) {
  if (hasDirection) {
    if (auto direction = directionOf(fields, allowBoth)) view->setDirection(*direction);
  }
  if (auto bounce = fields.flag("bounce")) view->setBounceEnabled(*bounce);
}

// Pictures and text first, so that a size given by hand wins over theirs.
void applyKind(Widget* widget, Kind kind, const Fields& fields) {
  switch (kind) {
    case Kind::Layout: applyLayout(static_cast<Layout*>(widget), fields); break;
    case Kind::ScrollView:
      applyLayout(static_cast<Layout*>(widget), fields);
      applyScrolling(static_cast<ScrollView*>(widget), fields, true, true);
      break;
    case Kind::PageView:
      applyLayout(static_cast<Layout*>(widget), fields);
      applyScrolling(static_cast<ScrollView*>(widget), fields, false, false);
      break;
    case Kind::ListView:
      applyLayout(static_cast<Layout*>(widget), fields);
      applyScrolling(static_cast<ScrollView*>(widget), fields, true, false);
      if (auto margin = fields.number("margin", 0, kMostExtent)) {
        static_cast<ListView*>(widget)->setItemsMargin(*margin);
      }
      break;
    case Kind::Button: applyButton(static_cast<Button*>(widget), fields); break;
    case Kind::ImageView:
      if (auto file = fields.picture("image")) static_cast<ImageView*>(widget)->loadTexture(*file);
      break;
    case Kind::Text: applyText(static_cast<Text*>(widget), fields); break;
  }
}

void applyGeometry(Widget* widget, Kind kind, const Fields& fields) {
  std::optional<float> width = fields.number("width", 0, kMostExtent);
  std::optional<float> height = fields.number("height", 0, kMostExtent);
  if (width || height) {
    // A dimension that is not given keeps its present value, which may come from a picture or
    // text: with only "width": 300, a widget that measures 120 × 40 becomes 300 × 40.
    const Size& now = widget->getContentSize();
    widget->setContentSize(Size(width.value_or(now.width), height.value_or(now.height)));
  }
  // The containers of page and list views follow their pages and rows.
  if (kind == Kind::ScrollView) {
    // After the view's own size, because the container is never smaller than the view and has to
    // be held against the final one.
    auto inner = fields.pair("inner", 0, kMostExtent);
    if (inner) static_cast<ScrollView*>(widget)->setInnerContainerSize(Size(inner->x, inner->y));
  }
  std::optional<float> x = fields.number("x", -kMostExtent, kMostExtent);
  std::optional<float> y = fields.number("y", -kMostExtent, kMostExtent);
  if (x || y) widget->setPosition(x.value_or(widget->getPositionX()), y.value_or(widget->getPositionY()));
}

// Page and list views take children through their own calls, which make them pages and rows, so
// they are tested before the plain addChild. A ScrollView's addChild puts the child into the inner
// container.
void adopt(Widget* parent, Widget* child) {
  if (auto* pages = dynamicCast<PageView>(parent)) pages->addPage(child);
  else if (auto* list = dynamicCast<ListView>(parent)) list->pushBackCustomItem(child);
  else parent->addChild(child);
}

// Holds the state of one load: the widget count and the two limit flags span the whole tree, so
// each description needs a fresh builder.
class TreeBuilder {
 public:
  explicit TreeBuilder(const std::string& what) : problems_(what) {}

  // Makes the widget and everything below it, or returns null when a limit refuses it. The order
  // matters: size and position come after the pictures and text that set a size of their own, and
  // children join a parent that is already set up.
  Widget* build(const Value& object, const std::string& parentPath, size_t index, int depth) {
    std::string name = object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>() : "";
    // The path serves the log lines only. An unnamed child at index 2 of a root named "menu" is
    // "menu/#2"; an unnamed root is "root".
    std::string label = !name.empty() ? name : parentPath.empty() ? "root" : "#" + std::to_string(index);
    std::string path = parentPath.empty() ? label : parentPath + "/" + label;
    if (!withinLimits(path, depth)) return nullptr;
    Fields fields(object, path, problems_);
    const KindInfo* kind = kindOf(fields);
    Widget* widget = create(kind->kind);
    // Read a second time through Fields, which reports a name of the wrong type and cuts one that
    // is too long; the look-up for the label is silent.
    if (auto given = fields.text("name")) widget->setName(*given);
    fields.reportUnusedKeys(*kind);
    applyCommon(widget, fields);
    applyKind(widget, kind->kind, fields);
    applyGeometry(widget, kind->kind, fields);
    addChildren(widget, fields, path, depth);
    return widget;
  }

 private:
  // Depth is tested first, so a widget refused for its depth does not use up the count. Each limit
  // is reported once per load, however many widgets it refuses.
  bool withinLimits(const std::string& path, int depth) {
    if (depth > UiLoader::kMaxDepth) {
      if (!tooDeep_) {
        problems_.add(path, "nested deeper than " + std::to_string(UiLoader::kMaxDepth) + " levels; left out");
      }
      tooDeep_ = true;
      return false;
    }
    if (++widgets_ > UiLoader::kMaxWidgets) {
      if (!tooMany_) {
        problems_.add(path, "more than " + std::to_string(UiLoader::kMaxWidgets) + " widgets; the rest left out");
      }
      // Stops the loop in addChildren at each level on the way up; what was built before stays.
      // tooDeep_ only silences repeats, and siblings higher up are still built.
      tooMany_ = true;
      return false;
    }
    return true;
  }

  const KindInfo* kindOf(const Fields& fields) {
    static const KindInfo& fallback = kinds().front();
    std::optional<std::string> name = fields.text("kind");
    // A "kind" that is present but not a string gets two lines: the wrong type from text, then
    // this one.
    if (!name) {
      fields.report("no \"kind\"; made a Layout");
      return &fallback;
    }
    const KindInfo* kind = findKind(*name);
    if (!kind) fields.report("unknown kind " + inQuotes(*name) + "; made a Layout");
    return kind ? kind : &fallback;
  }

  void addChildren(Widget* widget, const Fields& fields, const std::string& path, int depth) {
    const Value* children = fields.find("children");
    if (!children) return;
    if (!children->is_array()) {
      fields.report("key \"children\" should be an array; no children");
      return;
    }
    for (size_t i = 0; i < children->size() && !tooMany_; ++i) {
      const Value& child = (*children)[i];
      // build needs an object: it looks up keys straight away. Skipped entries keep their index,
      // so "#3" is the position in the array, not among the widgets built.
      if (!child.is_object()) {
        fields.report("child " + std::to_string(i) + " is not an object; left out");
        continue;
      }
      if (Widget* built = build(child, path, i, depth + 1)) adopt(widget, built);
    }
  }

  Problems problems_;
  int widgets_ = 0;
  bool tooDeep_ = false, tooMany_ = false;
};

}  // namespace

void UiLoader::setTextFilter(TextFilter filter) { textFilter() = std::move(filter); }

Widget* UiLoader::loadFromString(const std::string& text, const std::string& what) {
  Value document;
  if (!json::parse(text, document, "ui \"" + what + "\"")) return nullptr;
  if (!document.is_object()) {
    log("ui \"%s\": the description is not a JSON object; nothing loaded", what.c_str());
    return nullptr;
  }
  // The root is at depth 1. The builder is a temporary that dies at the end of this statement, and
  // its Problems then logs how many lines were held back.
  return TreeBuilder(what).build(document, "", 0, 1);
}

namespace {

// Goes parent first and children in order, as build does, with one count shared through the
// reference. The four keys are taken whatever the widget's kind; a name used twice is listed
// twice, and whether the file exists is not looked at.
void collectPictures(const Value& widget, int depth, int& widgets, std::vector<std::string>& out) {
  if (!widget.is_object() || depth > UiLoader::kMaxDepth || ++widgets > UiLoader::kMaxWidgets) return;
  for (const char* key : {"image", "normal", "pressed", "disabled"}) {
    auto field = widget.find(key);
    if (field != widget.end() && field->is_string() && !field->get<std::string>().empty() &&
        FileUtils::isSafeAssetName(field->get<std::string>())) {
      out.push_back(field->get<std::string>());
    }
  }
  auto children = widget.find("children");
  if (children == widget.end() || !children->is_array()) return;
  for (const Value& child : *children) collectPictures(child, depth + 1, widgets, out);
}

}  // namespace

std::vector<std::string> UiLoader::picturesOf(const std::string& fileName) {
  std::vector<std::string> pictures;
  FileUtils* files = FileUtils::getInstance();
  std::string path = FileUtils::isSafeAssetName(fileName) ? files->fullPathForFilename(fileName) : "";
  std::string text;
  if (path.empty() || files->readFile(path, text, kMaxFileBytes) != ReadStatus::Read) return pictures;
  // With exceptions off, text that does not parse gives a discarded value. That is not an object,
  // so collectPictures returns at once and the list stays empty.
  Value document = Value::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  int widgets = 0;
  collectPictures(document, 1, widgets, pictures);
  return pictures;
}

// Returns null when the name, the file or its JSON is unusable; problems inside widgets still give
// a tree.
Widget* UiLoader::load(const std::string& fileName) {
  if (!FileUtils::isSafeAssetName(fileName)) {
    log("ui \"%s\": the name leaves the asset folders; nothing loaded", fileName.c_str());
    return nullptr;
  }
  FileUtils* files = FileUtils::getInstance();
  std::string path = files->fullPathForFilename(fileName);
  if (path.empty()) {
    log("ui \"%s\": no such description file", fileName.c_str());
    return nullptr;
  }
  struct stat info {};
  // The size is checked before the read, so a file over the limit is not loaded into memory.
  if (::stat(path.c_str(), &info) != 0 || static_cast<size_t>(info.st_size) > kMaxFileBytes) {
    log("ui \"%s\": unreadable or larger than %zu bytes; nothing loaded", fileName.c_str(), kMaxFileBytes);
    return nullptr;
  }
  return loadFromString(files->getStringFromFile(path), fileName);
}

}  // namespace engine::ui

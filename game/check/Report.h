#pragma once
#include <set>
#include <string>
#include <vector>

// What the asset check finds, one problem a line: "FILE: where: what", FILE as it lies in the
// asset tree ("map/map12.tmx").
namespace asset_check {

struct Problem {
  std::string file;
  std::string where;  // empty for the file as a whole
  std::string what;
  std::string line() const;
};

// A text the game shows, and the font it is drawn in.
struct ShownText {
  std::string file;
  std::string where;
  std::string font;
  std::string text;
  bool translated = true;  // false for one shown as it is in every language (a language's own name)
  std::string context = "";  // gettext's msgctxt, for a text whose Chinese means another thing elsewhere
};

class Report {
 public:
  // A problem already told (a TSX file that several maps name) is told once.
  void add(std::string file, std::string where, std::string what);
  const std::vector<Problem>& problems() const { return problems_; }
  bool clean() const { return problems_.empty(); }

 private:
  std::vector<Problem> problems_;
  std::set<std::string> told_;
};

// Where a file the game finds by its bare name lies in the tree ("ui/cloth.json"); the bare
// name when it is nowhere.
std::string treePath(const std::string& name);
// A picture the game would load by its bare name: "" when it is there and decodes, else why not.
std::string pictureProblem(const std::string& name);

}  // namespace asset_check

// The screens' widget tables: look-ups by path, tag and number, and the kind the table names
// standing between a screen and a widget of another kind.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "screens/UiFiles.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using ui_files::Kind;
using ui_files::Slot;

namespace {

// Tags 201 and 202 sit on unnamed widgets of different kinds, so one numbered slot can meet both a
// right and a wrong kind. Label_row lies inside a ListView to test a path that runs through a
// list.
const char kTree[] = R"({"kind": "Layout", "children": [
  {"kind": "Button", "name": "Button_close"},
  {"kind": "ImageView", "name": "Image_cell1_0"}, {"kind": "ImageView", "name": "Image_cell2_0"},
  {"kind": "ImageView", "tag": 201}, {"kind": "Text", "tag": 202},
  {"kind": "Layout", "name": "Panel_info", "children": [
    {"kind": "Text", "name": "Label_name"},
    {"kind": "ListView", "name": "ListView_rows", "children": [{"kind": "Text", "name": "Label_row"}]}]}]})";

class WidgetTables : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // A tree that fails to load ends the set-up with a fatal failure, so gtest skips the test body
    // and no look-up runs on null.
    tree = UiLoader::loadFromString(kTree, "tables.json");
    ASSERT_TRUE(tree);
  }
  RefPtr<Widget> tree;
};

}  // namespace

TEST_F(WidgetTables, PathsTagsAndNumbersLeadToTheirWidgets) {
  const Slot close{0, "Button_close", Kind::Button};
  const Slot cell{1, "Image_cell#_0", Kind::ImageView, 1, 2};
  // With @ the number is matched against the tag instead of a name: 201 finds the ImageView tagged
  // 201.
  const Slot byTag{2, "@#", Kind::ImageView, 201, 201};
  const Slot nested{3, "Panel_info/Label_name", Kind::Text};
  const Slot inList{4, "Panel_info/ListView_rows/Label_row", Kind::Text};
  EXPECT_EQ(ui_files::find<Button>(tree.get(), close)->getName(), "Button_close");
  EXPECT_EQ(ui_files::find<ImageView>(tree.get(), cell, 2)->getName(), "Image_cell2_0");
  EXPECT_EQ(ui_files::find<ImageView>(tree.get(), cell, 3), nullptr);
  EXPECT_EQ(ui_files::find<ImageView>(tree.get(), byTag, 201)->getTag(), 201);
  EXPECT_EQ(ui_files::find<Text>(tree.get(), nested)->getName(), "Label_name");
  EXPECT_EQ(ui_files::find<Text>(tree.get(), inList)->getName(), "Label_row") << "a list's rows are searched where it keeps them";
  // This only builds the text, putting 12 in place of #, though the tree holds no such cell.
  EXPECT_EQ(ui_files::pathOf(cell, 12), "Image_cell12_0");
}

TEST_F(WidgetTables, AWidgetOfAnotherKindIsNotHandedOut) {
  const Slot textAsPicture{0, "@#", Kind::ImageView, 201, 202};
  EXPECT_EQ(ui_files::find<ImageView>(tree.get(), textAsPicture, 202), nullptr);
  // findNode hands back the node whatever its kind, so the Text that find refused can still be
  // identified here.
  EXPECT_EQ(ui_files::kindOf(ui_files::findNode(tree.get(), textAsPicture, 202)), Kind::Text);
  // Asked as another kind than the table gives: nothing, whatever the file holds.
  const Slot close{1, "Button_close", Kind::Button};
  // Capturing has to begin before the look-up, since the refusal is also reported on stderr with
  // the slot's path.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ui_files::find<Widget>(tree.get(), close), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Button_close"), std::string::npos);
}

TEST_F(WidgetTables, KindsGoByTheMostDerived) {
  Node* list = ui_files::findNode(tree.get(), Slot{0, "Panel_info/ListView_rows", Kind::ListView});
  EXPECT_EQ(ui_files::kindOf(list), Kind::ListView);
  // A ListView also counts as the kinds it derives from, while kindOf names just the most derived
  // one; PageView is not among its bases.
  EXPECT_TRUE(ui_files::isOfKind(list, Kind::ScrollView));
  EXPECT_TRUE(ui_files::isOfKind(list, Kind::Widget));
  EXPECT_FALSE(ui_files::isOfKind(list, Kind::PageView));
}
